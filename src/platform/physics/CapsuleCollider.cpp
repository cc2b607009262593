/*
 * Keeps a capsule's sizes and rebuilds its Bullet shape from them; each setter stores its value
 * and marks the shape stale through shapeChanged.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/physics/ColliderProxy.h"
#include "platform/physics/SharedShapes.h"

#include <algorithm>

namespace engine {

void CapsuleCollider::setRadius(float radius) {
    radius_ = radius;
    shapeChanged();
}

void CapsuleCollider::setHeight(float height) {
    height_ = height;
    shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    shapeChanged();
}

void CapsuleCollider::buildShape(ColliderProxy& proxy, Vector3 scale) const {
    // The caps stay round under uneven scale by taking the larger cross-axis factor: direction 1
    // with scale (1, 2, 3) turns radius 0.5 into 1.5.
    float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    float radius = std::max(radius_, 0.f) * across;
    // Bullet's height is the straight part between the caps.
    float straight = std::max(0.f, height_ * scale[direction_] - 2.f * radius);
    proxy.shape = SharedShapes::capsule(direction_, radius, straight);
}

} // namespace engine
