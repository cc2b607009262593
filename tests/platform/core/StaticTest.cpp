/*
 * Changes three Static values, an int, a float and a Ref, and checks that Statics::resetAll
 * returns each to its start value.
 */
#include "platform/core/Static.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

Static<int> lives = 3;
Static<float> speed = 0.5f;
Static<Ref<GameObject>> chosen;

TEST(Static, ReadsItsStartValueAgainAfterTheStaticsReset) {
    Engine engine;
    engine.openEmptyScene("level");
    auto& object = GameObject::create("chosen");
    lives += 2;
    ++lives;
    speed = 2.f;
    chosen = &object;
    // Both operators write through to the value: 3 + 2 + 1 = 6.
    EXPECT_EQ(lives, 6);
    EXPECT_EQ(chosen->name, "chosen");

    Statics::resetAll();
    EXPECT_EQ(lives, 3);
    EXPECT_EQ(speed, 0.5f);
    EXPECT_FALSE(chosen) << "a live object is let go as well";
}

} // namespace
