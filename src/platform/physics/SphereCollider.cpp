/*
 * Stores a sphere's radius and turns it into a shared shape at the object's scale.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/physics/ColliderProxy.h"
#include "platform/physics/SharedShapes.h"

#include <algorithm>

namespace engine {

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void SphereCollider::buildShape(ColliderProxy& proxy, Vector3 scale) const {
    // A sphere cannot stretch: radius 0.5 at scale (1, 3, 2) becomes 1.5.
    float largest = std::max({scale.x, scale.y, scale.z});
    proxy.shape = SharedShapes::sphere(std::max(radius_, 0.f) * largest);
}

} // namespace engine
