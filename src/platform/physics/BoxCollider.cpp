#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/SharedShapes.h"

#include <algorithm>

namespace engine {

void BoxCollider::setSize(Vector3 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider::buildShape(ColliderProxy& proxy, Vector3 scale) const {
    Vector3 half = Vector3::scale(Vector3::max(size_, Vector3::zero()), scale) * 0.5f;
    // Bullet's default margin would swallow thin boxes.
    float thinnest = std::min({half.x, half.y, half.z});
    proxy.shape = SharedShapes::box(toBullet(half), std::min(float(CONVEX_DISTANCE_MARGIN), thinnest * 0.25f));
}

} // namespace engine
