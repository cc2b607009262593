/*
 * Turns one wheel's ground contact into a world force: a spring and damper load along the normal,
 * plus friction along and across the rolling direction, both limited by that load.
 */
#include "platform/flight/Wheel.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Friction against a slip, never more than what stops the slip within this step.
float frictionAgainst(float slipSpeed, float limit, float stoppingForce) {
    float size = std::min(limit, std::fabs(stoppingForce));
    return slipSpeed > 0.f ? -size : size;
}
} // namespace

Vector3 Wheel::force(const WheelContact& contact, float mass, float massShare, bool braking, float dt) const {
    // Clamped because a fast-extending strut would otherwise pull the aircraft down: at the
    // defaults, 0.1 m in and extending at 1 m/s gives 2 - 4 = -2 per kg, so 0.
    float load = std::max(0.f, mass * (stiffness * contact.compression + damping * contact.compressionSpeed));
    Vector3 side = Vector3::cross(contact.normal, contact.rollDirection).normalized();
    float rollSpeed = Vector3::dot(contact.pointVelocity, contact.rollDirection);
    float sideSpeed = Vector3::dot(contact.pointVelocity, side);
    float rollFriction = (braking ? brakeFriction : rollingResistance) * load;
    float roll = frictionAgainst(rollSpeed, rollFriction, rollSpeed * massShare / dt);
    float grip = frictionAgainst(sideSpeed, sideFriction * load, sideSpeed * massShare * sideGrip / dt);
    return contact.normal * load + contact.rollDirection * roll + side * grip;
}

} // namespace engine
