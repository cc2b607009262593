#pragma once

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

namespace engine {

// Stick input, each -1 .. +1: roll +1 banks right, pitch +1 raises the nose, yaw +1 turns right.
struct FlightInput {
    float roll = 0.f;
    float pitch = 0.f;
    float yaw = 0.f;
};

// What the aerodynamics needs to know about the aircraft this step.
struct FlightState {
    Quaternion rotation;
    Vector3 velocity;         // world, m/s
    Vector3 angularVelocity;  // world, rad/s
    float mass = 1.f;
    float throttle = 0.f;     // 0 .. 1
    float maxEnginePower = 40.f;
    float autoTurnPitch = 0.5f;
    bool grounded = false;
    bool gearLowered = false;
};

struct FlightForces {
    Vector3 force;            // world newtons, gravity excluded
    Vector3 angularVelocity;  // world rad/s the body should turn at after this step
    float forwardSpeed = 0.f; // along the nose, m/s
    float angleOfAttack = 0.f;// degrees, positive with the nose above the airflow
    float lift = 0.f;         // newtons
    bool stalling = false;
};

// Arcade aerodynamics of a light aircraft. Scale: one engine-power unit gives 0.1 m/s² per
// kilogram, so maxEnginePower 40 pushes at 4 m/s² whatever the mass; with the defaults the
// aircraft lifts off near 28 m/s level (sooner when rotated), stalls below 12 m/s, cruises
// at 30-55 m/s and tops out near 57 m/s clean, 47 m/s with the gear down.
// Rotation is rate-commanded: stick and stability set wanted body rates that the
// aircraft turns toward, so handling does not depend on the collider's inertia.
struct FlightModel {
    static constexpr float gravity = 9.81f;  // m/s², as the physics world pulls

    float thrustPerPower = 0.1f;      // m/s² per kg per engine-power unit
    float stallSpeed = 12.f;          // m/s, below it (airborne) the wing stalls
    float criticalAngle = 16.f;       // degrees of wing angle at which lift peaks
    float wingIncidence = 3.f;        // degrees the wing sits above the fuselage line
    float stallLiftFactor = 0.3f;     // share of lift left in a full stall
    float stallPitchDown = 0.7f;      // rad/s nose-down rate of a full stall
    float parasiticDrag = 0.0012f;    // m/s² per (m/s)² per kg
    float gearDrag = 0.0006f;         // extra parasitic drag of the lowered gear
    float inducedDrag = 0.15f;        // induced drag / lift at the critical angle
    float maxLoadFactor = 4.f;        // lift never exceeds this many times the weight
    float sideGrip = 2.f;             // 1/s, how fast sideslip is turned into the nose's direction
    float maxPitchRate = 1.2f;        // rad/s at full stick
    float maxRollRate = 2.5f;
    float maxYawRate = 0.5f;
    float controlSpeed = 20.f;        // m/s at which the controls reach full authority
    float autoRollLevel = 1.2f;       // rad/s of roll back per radian of bank, without roll input
    float autoPitchLevel = 0.6f;      // rad/s of pitch back per radian of pitch, without pitch input
    float turnPitchRate = 0.5f;       // rad/s of nose-up per unit autoTurnPitch in a 90° bank
    float weathervane = 2.f;          // 1/s, how fast the nose swings into the airflow
    float rateResponse = 5.f;         // 1/s, how fast the body rates reach the wanted rates

    FlightForces compute(const FlightState& state, const FlightInput& input, float dt) const;

    // Lift per kg, m/s², at a forward speed and angle of attack (degrees).
    float liftAcceleration(float forwardSpeed, float angleOfAttack, bool grounded) const;
    // How far into the stall, 0 (flying) .. 1 (full stall).
    float stallAmount(float forwardSpeed, bool grounded) const;

private:
    Vector3 wantedBodyRates(const FlightState& state, const FlightInput& input, Vector3 localVelocity) const;
};

} // namespace engine
