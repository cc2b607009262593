#pragma once

#include "platform/core/math/Vector3.h"

namespace engine {

// Where a wheel meets the ground this step.
struct WheelContact {
    float compression = 0.f;      // metres the strut is pushed in
    float compressionSpeed = 0.f; // m/s, positive while it is being pushed in
    Vector3 normal = Vector3::up();
    Vector3 pointVelocity;        // of the aircraft at the contact, world
    Vector3 rollDirection;        // unit, the way the wheel rolls along the ground
};

// A sprung wheel on a strut: spring and damper along the ground's normal, sideways grip, and
// rolling resistance or brakes along the way it rolls. Tuned per kilogram of aircraft.
struct Wheel {
    float stiffness = 20.f;          // N/m per kg
    float damping = 4.f;             // N s/m per kg
    float rollingResistance = 0.02f; // share of the wheel's load
    float brakeFriction = 0.6f;
    float sideFriction = 1.f;
    float sideGrip = 0.8f;           // share of sideways slip removed each step

    // Force on the aircraft; massShare is the part of the aircraft's mass this wheel carries.
    Vector3 force(const WheelContact& contact, float mass, float massShare, bool braking, float dt) const;
};

} // namespace engine
