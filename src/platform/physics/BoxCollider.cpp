/*
 * Holds a box size and builds its Bullet shape at the given scale.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/SharedShapes.h"


namespace engine {

void BoxCollider::setSize(Vector3 size) {
    size_ = size;
    shapeChanged();
}

void BoxCollider::buildShape(ColliderProxy& proxy, Vector3 scale) const {
    // Negative sizes count as zero; size 2 at scale 3 gives a half extent of 3.
    Vector3 half = Vector3::scale(Vector3::max(size_, Vector3::zero()), scale) * 0.5f;
    // Bullet's default margin would swallow thin boxes.
    proxy.shape = SharedShapes::box(toBullet(half), 0.25f);
}

} // namespace engine
