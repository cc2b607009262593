/*
 * Holds a collider's settings and reports changes to the BulletWorld its proxy belongs to, or to
 * the current one while it has none. The proxy carries the shape and the links to world and body.
 * Destruction retires the collider there, asking for exits only from onDestroying.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/ComponentKind.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RigidbodyProxy.h"

namespace engine {

Collider::Collider() : proxy_(std::make_unique<ColliderProxy>(*this)) {}

Collider::~Collider() {
    if (proxy_->world) proxy_->world->retireCollider(*this, false);
}

void Collider::changed() {
    // Once retired, later changes must not reach a world again.
    if (proxy_->retired) return;
    BulletWorld& world = proxy_->world ? *proxy_->world : PhysicsWorld::current();
    world.colliderChanged(*this);
}

void Collider::shapeChanged() {
    changed();
    proxy_->shape.reset();
    proxy_->shapeStale = true;
}

void Collider::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    changed();
}

void Collider::setTrigger(bool trigger) {
    if (isTrigger_ == trigger) return;
    isTrigger_ = trigger;
    changed();
}

void Collider::setCenter(Vector3 center) {
    center_ = center;
    changed();
}

void Collider::onHierarchyActiveChanged(bool) { changed(); }

void Collider::onDestroying() {
    // Partners hear the exit while this collider can still be read.
    if (proxy_->world) proxy_->world->retireCollider(*this, true);
    proxy_->retired = true;
}

Rigidbody* Collider::attachedRigidbody() const {
    // Placed colliders know their body; the walk up is for the rest.
    if (proxy_->body) return &proxy_->body->rigidbody;
    return ComponentKind::rigidbodyInParent(gameObject());
}

Bounds Collider::bounds() const {
    // shapeChanged drops the shape, so it may have to be built before it can be measured. Corners
    // (0, 0, 0) and (2, 4, 2) then give centre (1, 2, 1) and half size (1, 2, 1).
    BulletWorld::ensureShape(*proxy_);
    btVector3 min, max;
    proxy_->shape->getAabb(BulletWorld::colliderPose(*proxy_), min, max);
    return {fromBullet((min + max) * 0.5f), fromBullet((max - min) * 0.5f)};
}

} // namespace engine
