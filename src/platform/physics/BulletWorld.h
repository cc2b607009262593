#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
struct ColliderProxy;
struct RigidbodyProxy;

// Bullet's world and our bookkeeping: which colliders take part, where their shapes live,
// the Transform sync around each step and the contact pairs it leaves.
class BulletWorld {
public:
    // Broadphase groups; masks say who meets whom (static things never meet each other).
    enum Group : int {
        StaticSolid = 1,
        StaticTrigger = 2,
        Dynamic = 4,
        Kinematic = 8,
        BodyTrigger = 16,
        Query = 32,
    };
    enum ObjectKind : int { ColliderObject = 1, BodyObject = 2 };

    BulletWorld();
    ~BulletWorld();
    BulletWorld(const BulletWorld&) = delete;
    BulletWorld& operator=(const BulletWorld&) = delete;

    Vector3 gravity() const;
    void setGravity(Vector3 gravity);
    void step(float seconds);
    // Places colliders and rebuilds bodies changed since the last step or query.
    void flush();

    void colliderChanged(Collider& collider);
    void retireCollider(Collider& collider, bool sendExits);
    void bodyChanged(Rigidbody& body);
    void retireBody(Rigidbody& body);
    void bodyModeChanged(Rigidbody& body);

    btDiscreteDynamicsWorld& dynamics() { return dynamics_; }
    // The collider behind a Bullet object (and compound child), or null.
    static Collider* colliderOf(const btCollisionObject& object, int childIndex);
    static ColliderProxy* proxyOf(const btCollisionObject& object, int childIndex);
    static bool isTriggerObject(const btCollisionObject& object);
    // Where the collider's shape sits in the world, from its Transform.
    static btTransform colliderPose(const ColliderProxy& proxy);
    static void ensureShape(ColliderProxy& proxy);

private:
    void registerCollider(ColliderProxy& proxy);
    void registerBody(RigidbodyProxy& proxy);
    void detach(ColliderProxy& proxy);
    void removeOwnObject(ColliderProxy& proxy);
    void place(ColliderProxy& proxy);
    void placeOwnObject(ColliderProxy& proxy, RigidbodyProxy* body);
    void rebuild(RigidbodyProxy& proxy);
    btCollisionShape& bodyShape(RigidbodyProxy& proxy);
    void removeBody(RigidbodyProxy& proxy);
    void addBody(RigidbodyProxy& proxy);
    void applyMode(RigidbodyProxy& proxy);

    void syncIn(float seconds);
    void syncBodyIn(RigidbodyProxy& proxy, float seconds);
    void syncStaticIn(ColliderProxy& proxy);
    void syncOut();
    // Points each Bullet object at its side in the compact array, after the structure changed.
    void indexSides();
    int addSide(const ColliderProxy& proxy);
    static ContactSide sideFor(const ColliderProxy& proxy);
    ContactSide sideOf(const btCollisionObject& object, int childIndex) const;
    static ContactSide compoundSide(const btCollisionObject& object, int childIndex);
    void collectContacts();
    // How a touch collected from the manifold of that index meets, while the manifold is unchanged.
    ContactTracker::TouchDetails touchAt(uint32_t manifold, const Collider& a, const Collider& b);

    static btDefaultCollisionConstructionInfo poolSizes();

    btDefaultCollisionConfiguration configuration_{poolSizes()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld dynamics_{&dispatcher_, &broadphase_, &solver_, &configuration_};

    std::vector<ColliderProxy*> colliders_;   // every collider that ever took part and still exists
    std::vector<RigidbodyProxy*> bodies_;
    std::vector<ColliderProxy*> ownObjects_;  // static colliders and triggers riding on bodies, synced apart
    bool dirty_ = false;
    uint32_t stayHooksIndexed_ = 0;   // behaviours with onTriggerStay ever added, when the sides were indexed
    uint32_t nextId_ = 1;
    std::vector<ContactSide> sides_;   // by the Bullet object's second user index
    ContactTracker contacts_;
};

} // namespace engine
