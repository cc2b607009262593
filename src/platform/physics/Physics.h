#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/physics/RaycastHit.h"

#include <vector>

namespace engine {

class Collider;

// Queries against the running engine's physics world.
class Physics {
public:
    static bool raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
                        bool hitTriggers = false);
    // Every collider touching the sphere, triggers included.
    static std::vector<Collider*> overlapSphere(Vector3 center, float radius);
};

} // namespace engine
