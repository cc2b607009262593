/*
 * Carries one angle forward each frame and rebuilds the whole pose from it, so position and
 * heading cannot drift apart.
 */
#include "frontend/CirclingFlight.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/math/Quaternion.h"

#include <cmath>

using namespace engine;

void CirclingFlight::start() {
    degrees_ = startDegrees;
    place();
}

void CirclingFlight::update() {
    degrees_ += degreesPerSecond * Time::deltaTime();
    place();
}

void CirclingFlight::place() {
    const float angle = degrees_ * Mathf::Deg2Rad;
    const float turn = degreesPerSecond >= 0.f ? 1.f : -1.f;
    const Vector3 out{std::cos(angle), 0.f, std::sin(angle)};
    // Along the circle in the direction of travel.
    const Vector3 ahead{-std::sin(angle) * turn, 0.f, std::cos(angle) * turn};
    // Doubling the angle gives two rises and two dips a lap: with bobMetres 3 the offset is +3 at
    // 45 degrees and -3 at 135.
    const float rise = bobMetres * std::sin(angle * 2.f);
    transform().setPositionAndRotation(centre + out * radius + Vector3{0.f, rise, 0.f},
                                       Quaternion::lookRotation(ahead) * Quaternion::euler(0.f, 0.f, bankDegrees * turn));
}
