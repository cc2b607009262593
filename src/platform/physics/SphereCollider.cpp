#include "platform/physics/SphereCollider.h"

#include "platform/physics/ColliderProxy.h"

#include <algorithm>

namespace engine {

void SphereCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void SphereCollider::buildShape(ColliderProxy& proxy, Vector3 scale) const {
    float largest = std::max({scale.x, scale.y, scale.z});
    proxy.shape = std::make_unique<btSphereShape>(std::max(radius_, 0.f) * largest);
}

} // namespace engine
