/*
 * Checks when the landing gear may move, by direct call and by the on-screen button, on a whole
 * aircraft run by the engine.
 */
#include "FlightScene.h"

#include "platform/flight/FlightControls.h"
#include "platform/input/TouchControls.h"

using namespace engine;

using LandingGearTest = FlightScene;

namespace {
// A press needs two frames: one that sees the button down and one that sees it released, so the
// next call counts as a new press.
void pressGear(Engine& engine) {
    TouchControls::setButton(FlightControls::Gear, true);
    engine.runFrames(1);
    TouchControls::setButton(FlightControls::Gear, false);
    engine.runFrames(1);
}
} // namespace

TEST_F(LandingGearTest, CannotBeRaisedOnTheGround) {
    Aircraft plane = makeAircraft();
    engine.runGameSeconds(1.f);
    // Both ways are tried, and neither may raise the gear.
    plane.gear->raise();
    pressGear(engine);
    EXPECT_EQ(plane.gear->state(), LandingGear::GearState::Lowered);
    EXPECT_TRUE(plane.controller->isGrounded());
}

TEST_F(LandingGearTest, GearButtonTogglesItOncePerPressInFlight) {
    Aircraft plane = makeAircraft({0.f, 150.f, 0.f}, 40.f);
    pressGear(engine);
    EXPECT_EQ(plane.gear->state(), LandingGear::GearState::Raised);
    TouchControls::setButton(FlightControls::Gear, true);
    engine.runFrames(5);  // held down: still one toggle
    TouchControls::setButton(FlightControls::Gear, false);
    engine.runFrames(1);
    EXPECT_TRUE(plane.gear->isLowered());
}
