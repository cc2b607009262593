/*
 * Derives bank and pitch from the heights of the rotated axes, so the heading has no effect.
 */
#include "platform/flight/Attitude.h"

#include "platform/core/math/Mathf.h"

#include <cmath>

namespace engine {

Attitude Attitude::of(Quaternion rotation) {
    Vector3 right = rotation * Vector3::right();
    Vector3 up = rotation * Vector3::up();
    Vector3 forward = rotation * Vector3::forward();
    // Rounding can push forward.y just past 1, where asin would give NaN.
    return {std::atan2(-right.y, up.y), std::asin(Mathf::clamp(forward.y, -1.f, 1.f))};
}

} // namespace engine
