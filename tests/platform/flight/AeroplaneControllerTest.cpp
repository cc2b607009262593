/*
 * Flies the aeroplane controller through simulated time, from rest on the wheels through take-off,
 * a turn and a stall, by setting the touch axes a player would move. The results are read from the
 * controller, the body and the transform, with bounds wide enough to allow for tuning of the
 * flight model. The last two tests cover the throttle slider and a kinematic body.
 */
#include "FlightScene.h"

#include "platform/core/math/Mathf.h"
#include "platform/flight/FlightControls.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/Slider.h"

using namespace engine;

using AeroplaneControllerTest = FlightScene;

TEST_F(AeroplaneControllerTest, RestsOnItsWheelsWithTheThrottleClosed) {
    Aircraft plane = makeAircraft();
    engine.runGameSeconds(3.f);
    EXPECT_TRUE(plane.controller->isGrounded());
    EXPECT_LT(plane.body->velocity().magnitude(), 0.1f);
    EXPECT_NEAR(plane.object->transform().position().y, 1.45f, 0.2f);
    EXPECT_LT(Quaternion::angle(plane.object->transform().rotation(), Quaternion::identity()), 4.f);
}

TEST_F(AeroplaneControllerTest, FullThrottleTakesOffWithinFifteenSecondsAndClimbs) {
    Aircraft plane = makeAircraft();
    TouchControls::setAxis(FlightControls::Throttle, 1.f);
    // The limit of 20 seconds lies above the 15 checked next, so a plane that never leaves the
    // ground fails that check.
    float run = runUntil([&] { return !plane.controller->isGrounded(); }, 20.f);
    EXPECT_LT(run, 15.f);
    EXPECT_GT(plane.controller->forwardSpeed(), plane.controller->model.stallSpeed);
    engine.runGameSeconds(10.f);
    EXPECT_FALSE(plane.controller->isGrounded());
    EXPECT_GT(plane.controller->altitude(), 20.f);
    EXPECT_NEAR(plane.controller->throttle(), 1.f, 1e-4f);
    EXPECT_GT(plane.controller->forwardSpeed(), 30.f);
    EXPECT_LT(plane.controller->forwardSpeed(), 60.f);
    EXPECT_NEAR(plane.object->transform().position().x, 0.f, 1.f);  // straight down the runway
}

TEST_F(AeroplaneControllerTest, StickHeldRightAndBackFliesAClimbingTurn) {
    Aircraft plane = makeAircraft({0.f, 200.f, 0.f}, 40.f);
    plane.gear->raise();
    TouchControls::setAxis(FlightControls::Throttle, 1.f);
    TouchControls::setAxis(FlightControls::Roll, 0.15f);
    TouchControls::setAxis(FlightControls::Pitch, 0.12f);
    float lowest = 200.f;
    bool stalled = false;
    // The condition returns false throughout, so the run lasts the full 12 seconds and serves to
    // sample the lowest height and any stall on the way, which the end state would not show.
    runUntil([&] {
        lowest = std::min(lowest, plane.object->transform().position().y);
        stalled = stalled || plane.controller->isStalling();
        return false;
    }, 12.f);
    // The two bounds together reject a heading that stayed near 0 or slipped a little below 360.
    EXPECT_GT(heading(plane), 60.f);
    EXPECT_LT(heading(plane), 300.f);
    EXPECT_GT(plane.object->transform().position().y, 215.f);
    EXPECT_GT(lowest, 195.f);
    EXPECT_FALSE(stalled);
}

TEST_F(AeroplaneControllerTest, TooSlowItStallsAndTheNoseDrops) {
    Aircraft plane = makeAircraft({0.f, 300.f, 0.f}, 9.f);
    plane.gear->raise();
    engine.runGameSeconds(0.5f);
    EXPECT_TRUE(plane.controller->isStalling());
    engine.runGameSeconds(3.f);
    // A forward y of -0.1 is a nose about 6 degrees below the horizon.
    EXPECT_LT(plane.object->transform().forward().y, -0.1f);
    EXPECT_LT(plane.body->velocity().y, -3.f);
}

TEST_F(AeroplaneControllerTest, ThrottleAxisMovesTheSpeedSliderWhichSetsTheThrottle) {
    Aircraft plane = makeAircraft();
    Slider& slider = GameObject::create("throttle").addComponent<Slider>();
    plane.controller->speedSlider = &slider;
    TouchControls::setAxis(FlightControls::Throttle, 1.f);
    engine.runGameSeconds(1.f);
    // One second at full axis moves the slider from 0 by throttleRate, which is therefore a rate
    // per second.
    EXPECT_NEAR(slider.value(), plane.controller->throttleRate, 0.03f);
    // The axis is let go first, so that the throttle read below comes from the slider's new value
    // alone.
    TouchControls::setAxis(FlightControls::Throttle, 0.f);
    slider.setValue(1.f);  // as the game does on revive
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(plane.controller->throttle(), 1.f);
}

TEST_F(AeroplaneControllerTest, AKinematicBodyIsLeftWhereTheGamePutIt) {
    Aircraft plane = makeAircraft();
    plane.body->setKinematic(true);
    plane.object->transform().setPosition({0.f, 100.f, 0.f});
    engine.runGameSeconds(1.f);
    // Falling freely for that second would have cost about 4.9 m, so the tight tolerance shows
    // that no force moved it.
    EXPECT_NEAR(plane.object->transform().position().y, 100.f, 1e-3f);
}
