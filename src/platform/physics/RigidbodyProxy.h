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
class Rigidbody;

// The Bullet side of a rigidbody (kept out of the public header).
struct RigidbodyProxy {
    explicit RigidbodyProxy(Rigidbody& owner);

    Rigidbody& rigidbody;
    btCompoundShape compound{false};
    std::unique_ptr<btRigidBody> body;
    std::vector<Collider*> solids;     // child i of compound
    std::vector<Collider*> triggers;   // own objects riding on the body
    BulletWorld* world = nullptr;        // set while registered
    bool inWorld = false;
    bool dirty = false;
    bool direct = false;               // a lone centred collider's shape is used without the compound
    size_t index = 0;
    Transform* transform = nullptr;    // the body's own, set while registered
    SyncedPose synced;                 // the Transform pose last read or written
    std::optional<Vector3> movePosition;
    std::optional<Quaternion> moveRotation;
    btVector3 preStepLinear{0.f, 0.f, 0.f};   // velocities before the step, for impact speeds
    btVector3 preStepAngular{0.f, 0.f, 0.f};
};

// Bodies without solid colliders still move; they carry this and touch nothing.
btCollisionShape& placeholderShape();

} // namespace engine
