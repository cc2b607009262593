#pragma once

#include "platform/core/math/Quaternion.h"

namespace engine {

// How an aircraft sits against the horizon, in radians.
struct Attitude {
    float bank = 0.f;   // right wing down positive
    float pitch = 0.f;  // nose up positive

    static Attitude of(Quaternion rotation);
};

} // namespace engine
