/*
 * Checks five small scene behaviours: a bobbing buoy, a scrolling texture, a star effect that ends
 * action cameras, and the hiding of a map marker. Each test builds its own objects, then either
 * runs game time and reads positions and offsets, or switches an object on or off and checks the
 * effect at once. Where a behaviour could touch its neighbours, a second object that must stay
 * unchanged or do no harm stands beside it.
 */
#include "ActorScene.h"

#include "actors/ActionCamera.h"
#include "actors/MOVE_TEXTURE.h"
#include "actors/OnDisableMapHide.h"
#include "actors/SnowManMove.h"
#include "actors/whenFxOn.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/widgets/MapMarker.h"

#include <memory>

using namespace engine;

namespace {

class SceneBehavioursTest : public ActorScene {
protected:
    // A buoy bobbing between 0 and 10 m at 5 m/s.
    static SnowManMove& buoyAt(float height) {
        auto& buoy = GameObject::create("buoy");
        buoy.transform().setPosition({0.f, height, 0.f});
        auto& bob = buoy.addComponent<SnowManMove>();
        bob.Lowerlimit = 0.f;
        bob.Uperlimit = 10.f;
        bob.MoveSpeed = 5.f;
        return bob;
    }
};

TEST_F(SceneBehavioursTest, TheBobberSinksToItsLowerLimitThenSwingsBetweenBoth) {
    auto& bob = buoyAt(5.f);
    auto height = [&] { return bob.transform().position().y; };

    seconds(0.5f);
    EXPECT_LT(height(), 5.f) << "starts by sinking";
    // Tracking begins after the first half second, so the extremes must come from the swing that
    // follows.
    float lowest = height(), highest = height();
    // 600 frames of 0.02 s are 12 s. At 5 m/s the way from 10 m down and up again takes 4 s, so
    // both limits are reached several times.
    for (int frame = 0; frame < 600; ++frame) {
        frames(1);
        lowest = std::min(lowest, height());
        highest = std::max(highest, height());
    }
    // A frame moves the buoy by 5 x 0.02 = 0.1 m, so it may turn a little past a limit; 0.2 allows
    // for that.
    EXPECT_NEAR(lowest, 0.f, 0.2f);
    EXPECT_NEAR(highest, 10.f, 0.2f);
}

TEST_F(SceneBehavioursTest, TheBobberExactlyAtItsUpperLimitWhileRisingStartsSinking) {
    auto& bob = buoyAt(10.f);
    bob.moveUpward = true;
    // Clearing the log makes sure that the last line below was written in this one frame.
    Log::clear();
    frames(1);
    EXPECT_LT(bob.transform().position().y, 10.f);
    ASSERT_FALSE(Log::lines().empty());
    // The logged number tells which rule moved the buoy. Rule 4 lowers it but leaves moveUpward
    // set, as the last check confirms.
    EXPECT_EQ(Log::lines().back(), "4");
    EXPECT_TRUE(bob.moveUpward) << "only rule 1 and 2 change the direction flags";
}

TEST_F(SceneBehavioursTest, TheScrollingTextureFollowsTheGameClockOnItsOwnMaterial) {
    auto shared = std::make_shared<Material>();
    auto& river = GameObject::create("river");
    river.addComponent<MeshRenderer>().material = shared;
    auto& bank = GameObject::create("bank");
    bank.addComponent<MeshRenderer>().material = shared;
    auto& scroll = river.addComponent<MOVE_TEXTURE>();
    scroll.scrollSpeed = 0.5f;

    seconds(2.f);
    // Fetched only after the run: by then the renderer holds a material of its own, and the shared
    // pointer no longer leads to it.
    const Material& look = *river.getComponent<MeshRenderer>()->material;
    EXPECT_FLOAT_EQ(look.mainTextureOffset.x, 0.f);
    EXPECT_NEAR(look.mainTextureOffset.y, Time::time() * 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(shared->mainTextureOffset.y, 0.f) << "the bank shares the old material and stays still";

    // With the time scale at 0 the game clock stands still, so frames that go on running must
    // leave the offset as it is.
    Time::setTimeScale(0.f);
    const float frozen = look.mainTextureOffset.y;
    frames(30);
    EXPECT_FLOAT_EQ(look.mainTextureOffset.y, frozen);
}

TEST_F(SceneBehavioursTest, AStarEffectSendsTheRunningActionCamerasAway) {
    engine.beginConstruction();
    auto& flightCamera = GameObject::create("flightCamera");
    auto& running = GameObject::create("running");
    running.addComponent<ActionCamera>().flighTCamea = flightCamera;
    auto& stars = GameObject::create("stars");
    stars.addComponent<whenFxOn>();
    // The effect is switched off while still under construction, so that setActive(true) below is
    // the first time it comes on.
    stars.setActive(false);
    engine.endConstruction();
    frames(1);

    stars.setActive(true);
    // No frame runs in between: switching the effect on is itself what deactivates the camera.
    EXPECT_FALSE(running.activeSelf());
}

TEST_F(SceneBehavioursTest, ADisabledObjectKeepsItsMarkerHiddenWhenItShowsAgain) {
    auto& depot = GameObject::create("depot");
    auto& marker = depot.addComponent<MapMarker>();
    depot.addComponent<OnDisableMapHide>();
    auto& plain = GameObject::create("plain");
    // This object has no MapMarker, so disabling it below checks that the behaviour copes without
    // one.
    plain.addComponent<OnDisableMapHide>();
    frames(1);
    ASSERT_TRUE(marker.isShown());

    depot.setActive(false);
    plain.setActive(false);
    depot.setActive(true);
    // The marker is hidden as the depot goes off, and nothing shows it again when the depot comes
    // back.
    EXPECT_FALSE(marker.isShown());
}

} // namespace
