/*
 * Result of a raycast; Physics::raycast fills it only when returning true.
 */
#pragma once

#include "platform/core/math/Vector3.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.f;
};

} // namespace engine
