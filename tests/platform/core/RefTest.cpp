/*
 * Checks that a build with FLIGHTGAME_CHECKED_REFS dies with a message naming the type when a Ref
 * is followed after its object was destroyed.
 */
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/Ref.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct Radio : Behaviour {
    int channel = 1;
};

TEST(RefTest, CheckedBuildsStopOnAnArrowThroughAMissingObjectNamingItsType) {
#ifdef FLIGHTGAME_CHECKED_REFS
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The engine is built inside the statement, so it lives and dies in the child process.
    EXPECT_DEATH(
        {
            Engine engine;
            engine.openEmptyScene();
            Ref<Radio> radio = GameObject::create("Radio").addComponent<Radio>();
            destroy(radio->gameObject());
            engine.tick(1.f / 60.f);
            radio->channel = 2;
        },
        "Ref<.*Radio> dereferenced after its object was destroyed");
#else
    GTEST_SKIP() << "release builds do not check Refs";
#endif
}

} // namespace
