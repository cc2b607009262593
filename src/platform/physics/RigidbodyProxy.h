#pragma once

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/physics/SyncedPose.h"

#include <btBulletDynamicsCommon.h>

#include <memory>
#include <optional>
#include <vector>

namespace engine {

class BulletWorld;
class Collider;
struct ColliderProxy;
class Rigidbody;

// The Bullet side of a rigidbody (kept out of the public header).
struct RigidbodyProxy {
    explicit RigidbodyProxy(Rigidbody& owner);

    // What every step reads for every body comes first, on as few cache lines as it takes.
    std::unique_ptr<btRigidBody> body;
    Transform* transform = nullptr;    // the body's own, set while registered
    Rigidbody& rigidbody;
    ColliderProxy* direct = nullptr;   // a lone centred collider whose shape is used without the compound
    bool inWorld = false;
    bool dirty = false;
    SyncedPose synced;                 // the Transform pose last read or written
    btVector3 preStepLinear{0.f, 0.f, 0.f};   // velocities before the step, for impact speeds
    btVector3 preStepAngular{0.f, 0.f, 0.f};
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    std::vector<Collider*> solids;     // child i of compound
    std::vector<Collider*> triggers;   // own objects riding on the body
    BulletWorld* world = nullptr;        // set while registered
    size_t index = 0;
    btCompoundShape compound{false};
};

// Bodies without solid colliders still move; they carry this and touch nothing.
btCollisionShape& placeholderShape();

} // namespace engine
