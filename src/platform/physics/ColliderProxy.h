#pragma once

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/physics/SyncedPose.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <memory>

namespace engine {

class BulletWorld;
class Collider;
struct RigidbodyProxy;

// Where a collider's shape lives in the Bullet world.
enum class Placement { None, BodySolid, BodyTrigger, Static };

// The Bullet side of a collider (kept out of the public header).
struct ColliderProxy {
    explicit ColliderProxy(Collider& owner) : collider(owner) {}

    // What the contact scan reads for every pair each step comes first, on one cache line.
    Collider& collider;
    RigidbodyProxy* body = nullptr;
    uint32_t id = 0;
    Placement placement = Placement::None;
    std::unique_ptr<btCollisionObject> object;   // its own object when static or a trigger on a body
    std::shared_ptr<btCollisionShape> shape;     // shared with equal colliders where it can be
    bool shapeStale = true;
    btVector3 shapeOffset{0.f, 0.f, 0.f};        // collider frame to the shape's own origin
    btTransform offset = btTransform::getIdentity();  // body frame to shape frame
    BulletWorld* world = nullptr;        // set while registered
    bool dirty = false;
    bool retired = false;
    size_t index = 0;
    size_t ownObjectIndex = 0;   // in the world's list of own objects, while it has one there
    const Transform* transform = nullptr;   // the collider's own, set while registered: spares the walk through its object
    SyncedPose synced;           // the Transform pose a static collider was last placed at
};

} // namespace engine
