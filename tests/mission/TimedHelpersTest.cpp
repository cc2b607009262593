/*
 * Checks two small scene helpers, one that hides its object some time after it is first shown and
 * one that leaves a single environment variant active. Each test builds its own engine and scene
 * and then runs time forward.
 */
#include "mission/hideMeAfter.h"
#include "mission/hideShowEnv.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

TEST(TimedHelpers, ABannerGoesFourGameSecondsAfterItFirstShows) {
    Engine engine;
    engine.openEmptyScene("level");
    auto& banner = GameObject::create("banner");
    banner.setActive(false);
    banner.addComponent<hideMeAfter>();
    // Ten seconds while inactive are more than the four-second wait, so they show that the count
    // starts only when the banner is activated.
    engine.runGameSeconds(10.f);
    banner.setActive(true);
    engine.runGameSeconds(3.9f);
    EXPECT_TRUE(banner.activeSelf());
    engine.runGameSeconds(0.2f);
    EXPECT_FALSE(banner.activeSelf());
}

TEST(TimedHelpers, TheEnvironmentKeepsOnlyItsOwnVariant) {
    Engine engine;
    engine.openEmptyScene("level");
    engine.beginConstruction();
    auto& environment = GameObject::create("environment").addComponent<hideShowEnv>();
    for (int i = 0; i < 3; ++i) {
        auto& variant = GameObject::create("variant" + std::to_string(i));
        // Variant 1 starts hidden and the others shown, the reverse of the wanted result, so the
        // helper must both show and hide.
        variant.setActive(i != 1);
        environment.allEnv.emplace_back(&variant);
    }
    environment.myEnvIndex = 1;
    engine.endConstruction();
    engine.runFrames(1);
    EXPECT_FALSE(environment.allEnv[0]->activeSelf());
    EXPECT_TRUE(environment.allEnv[1]->activeSelf());
    EXPECT_FALSE(environment.allEnv[2]->activeSelf());
}

} // namespace
