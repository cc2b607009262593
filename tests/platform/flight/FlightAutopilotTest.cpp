/*
 * Lets the autopilot fly whole trips on its own, one to a point in the air and one down to a stop
 * on the runway. Each test gives a single order, runs until the goal or a time limit, and then
 * checks where and how the plane ended up.
 */
#include "FlightScene.h"

using namespace engine;

using FlightAutopilotTest = FlightScene;
using Mode = FlightAutopilot::Mode;

TEST_F(FlightAutopilotTest, TakesOffFliesToAPointHoldingItsHeightAndRaisesTheGear) {
    Aircraft plane = makeAircraft();
    Vector3 target{800.f, 120.f, 2500.f};
    plane.autopilot->flyTowards(target, 40.f);
    float lowestAfterClimb = 1000.f;
    runUntil([&] {
        Vector3 p = plane.object->transform().position();
        // Sampled in Cruise only, so the runway and the climb do not count as low flying.
        if (plane.autopilot->mode() == Mode::Cruise) lowestAfterClimb = std::min(lowestAfterClimb, p.y);
        // Heights are zeroed to measure the distance over the ground; the height has its own check
        // below.
        return Vector3::distance({p.x, 0.f, p.z}, {target.x, 0.f, target.z}) < 60.f;
    }, 120.f);
    Vector3 p = plane.object->transform().position();
    // Checked again because the run also ends when its 120 seconds are up.
    EXPECT_LT(Vector3::distance({p.x, 0.f, p.z}, {target.x, 0.f, target.z}), 60.f);
    EXPECT_NEAR(p.y, 120.f, 10.f);
    EXPECT_GT(lowestAfterClimb, plane.autopilot->climbOutHeight - 5.f);
    EXPECT_NEAR(plane.controller->forwardSpeed(), 40.f, 4.f);
    EXPECT_FALSE(plane.gear->isLowered());
}

TEST_F(FlightAutopilotTest, LandsOnTheRunwayFromEitherSideAndBrakesToAStopWithGearDown) {
    struct Case { Vector3 start; float yaw; };
    // The second start lies beyond the touchdown point and faces away from the landing direction,
    // so that plane has to turn round first.
    for (Case c : {Case{{-600.f, 90.f, -1400.f}, 0.f}, Case{{500.f, 120.f, 600.f}, 180.f}}) {
        // Each case needs an empty scene, or the first plane would still stand on the runway; the
        // ground goes with it and is made anew.
        engine.openEmptyScene();
        GameObject::create("ground").addComponent<GroundCollider>().setPlane(0.f);
        Aircraft plane = makeAircraft(c.start, 32.f, c.yaw);
        plane.gear->raise();
        plane.autopilot->landAt(Vector3::zero(), Vector3::forward());
        bool stalled = false;
        runUntil([&] {
            Mode mode = plane.autopilot->mode();
            // From the flare on, a stall is part of settling onto the runway and is not counted.
            bool flaring = mode == Mode::Flare || mode == Mode::Rollout || mode == Mode::Landed;
            stalled = stalled || (!flaring && plane.controller->isStalling());
            return plane.autopilot->hasLanded();
        }, 300.f);
        ASSERT_TRUE(plane.autopilot->hasLanded()) << c.start.x;
        Vector3 p = plane.object->transform().position();
        EXPECT_TRUE(plane.gear->isLowered());
        EXPECT_TRUE(plane.controller->isGrounded());
        EXPECT_LT(plane.body->velocity().magnitude(), 0.5f);
        EXPECT_NEAR(p.x, 0.f, 5.f);
        EXPECT_GT(p.z, -20.f);  // not short of the touchdown point
        EXPECT_LT(p.z, 250.f);
        EXPECT_FALSE(stalled);
        EXPECT_FLOAT_EQ(plane.controller->throttle(), 0.f);
    }
}
