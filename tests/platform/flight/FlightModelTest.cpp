/*
 * Checks the flight model's lift, stall, levelling and thrust by calling it directly, with no
 * engine or scene. Lift is asked for by speed and angle; the rest comes from a hand-built
 * FlightState put through a single compute of Dt seconds, whose forces and turn rates are compared
 * by size or sign. Limits such as criticalAngle and maxLoadFactor are read from the model, while
 * the speeds, such as 12 m/s for the stall, are fixed here.
 */
#include "platform/flight/FlightModel.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
constexpr float Dt = 0.02f;
constexpr float G = 9.81f;

FlightState level(float speed, bool grounded = false) {
    FlightState state;
    state.velocity = Vector3::forward() * speed;
    state.grounded = grounded;
    return state;
}

FlightState banked(float degrees) {
    FlightState state = level(30.f);
    state.rotation = Quaternion::euler(0.f, 0.f, -degrees);  // right wing down
    // Velocity turns with the craft, so the air meets the nose straight on; a pure roll leaves it
    // at 30 m/s along +z.
    state.velocity = state.rotation * Vector3::forward() * 30.f;
    return state;
}

// Body rates in the aircraft's axes after one step from rest: +x nose down, +z right wing up.
Vector3 bodyRates(const FlightState& state, FlightInput input = {}) {
    FlightForces forces = FlightModel{}.compute(state, input, Dt);
    return Quaternion::inverse(state.rotation) * forces.angularVelocity;
}
} // namespace

TEST(FlightModelTest, LiftGrowsWithTheSquareOfSpeedUntilTheLoadLimit) {
    FlightModel model;
    float atStall = model.liftAcceleration(12.f, 0.f, false);
    struct Case { float speed; float ratio; };
    // At angle 0 the lift comes from wingIncidence alone. Twice the stall speed gives 2 * 2 = 4
    // times the lift, three times gives 9.
    for (Case c : {Case{0.f, 0.f}, {24.f, 4.f}, {36.f, 9.f}})
        EXPECT_NEAR(model.liftAcceleration(c.speed, 0.f, false), atStall * c.ratio, 1e-3f) << c.speed;
    // Full wing angle at the stall speed carries the weight; far faster the load limit holds.
    EXPECT_NEAR(model.liftAcceleration(12.f, model.criticalAngle - model.wingIncidence, false), G, 1e-3f);
    EXPECT_NEAR(model.liftAcceleration(80.f, 10.f, false), model.maxLoadFactor * G, 1e-3f);
    // Beyond the critical angle the wing loses lift.
    EXPECT_LT(model.liftAcceleration(30.f, 30.f, false), model.liftAcceleration(30.f, 13.f, false));
}

TEST(FlightModelTest, LevelFlightNeedsOnlySmallAnglesAtCruiseSpeeds) {
    FlightModel model;
    for (float speed : {30.f, 45.f, 55.f}) {
        // Starts where the wing meets the air at zero angle and so lifts nothing, then adds 0.05
        // degrees at a time until lift carries the weight.
        float angle = -model.wingIncidence;
        while (model.liftAcceleration(speed, angle, false) < G) angle += 0.05f;
        EXPECT_LT(std::fabs(angle), 3.f) << speed;
    }
}

TEST(FlightModelTest, BelowStallSpeedLiftCollapsesAndTheNoseDropsButNotOnTheGround) {
    FlightModel model;
    FlightForces slow = model.compute(level(9.f), {}, Dt);
    EXPECT_TRUE(slow.stalling);
    EXPECT_LT(slow.lift, model.stallLiftFactor * G * 0.5f + 1e-3f);
    EXPECT_GT(bodyRates(level(9.f)).x, 0.f);

    // The same 9 m/s with wheels on the ground must not count as a stall.
    FlightForces rolling = model.compute(level(9.f, true), {}, Dt);
    EXPECT_FALSE(rolling.stalling);
    EXPECT_FALSE(model.compute(level(20.f), {}, Dt).stalling);
}

TEST(FlightModelTest, WithoutInputBankAndPitchLevelOut) {
    EXPECT_GT(bodyRates(banked(30.f)).z, 0.f);   // right wing comes up
    EXPECT_LT(bodyRates(banked(-30.f)).z, 0.f);
    FlightState noseUp = level(30.f);
    noseUp.rotation = Quaternion::euler(-20.f, 0.f, 0.f);
    // Flying along its own nose, the craft has no angle of attack, so the rate measured is the
    // levelling and not the airflow.
    noseUp.velocity = noseUp.rotation * Vector3::forward() * 30.f;
    EXPECT_GT(bodyRates(noseUp).x, 0.f);         // nose comes down
    // Held stick overrides the levelling.
    EXPECT_LT(bodyRates(banked(30.f), {1.f, 0.f, 0.f}).z, 0.f);
    EXPECT_LT(bodyRates(noseUp, {0.f, 1.f, 0.f}).x, 0.f);
}

TEST(FlightModelTest, AutoTurnPitchRaisesTheNoseInABank) {
    FlightState state = banked(30.f);
    state.autoTurnPitch = 0.f;
    float without = bodyRates(state).x;
    state.autoTurnPitch = 1.f;
    // Both runs share the same levelling, so only autoTurnPitch can make x more negative, which is
    // nose up.
    EXPECT_LT(bodyRates(state).x, without - 0.01f);
}

TEST(FlightModelTest, ThrustFollowsPowerAndLoweredGearAddsDrag) {
    FlightModel model;
    FlightState standing = level(0.f, true);
    standing.throttle = 1.f;
    standing.mass = 2.f;
    // At zero speed there is no drag, so force.z is thrust alone; the 2 kg mass shows that thrust
    // scales with mass.
    EXPECT_NEAR(model.compute(standing, {}, Dt).force.z, 2.f * 40.f * model.thrustPerPower, 1e-4f);

    FlightState clean = level(40.f);
    FlightState gearDown = clean;
    gearDown.gearLowered = true;
    EXPECT_LT(model.compute(gearDown, {}, Dt).force.z, model.compute(clean, {}, Dt).force.z - 0.5f);
}
