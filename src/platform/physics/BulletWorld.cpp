/*
 * Keeps a Bullet world in step with the game's colliders and rigidbodies. A change detaches the
 * collider at once and marks it dirty; the next flush places dirty colliders, then rebuilds dirty
 * bodies, so several changes cost one rebuild. A body's solid colliders become children of its
 * compound shape, while static colliders and a body's triggers get collision objects of their own.
 * Each step flushes, copies moved Transforms in, simulates, copies active bodies out, then gathers
 * and dispatches contacts.
 */
#include "platform/physics/BulletWorld.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderProxy.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RigidbodyProxy.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Manifold points closer than this count as touching (Bullet keeps points a little apart too).
constexpr float touchDistance = 0.005f;
constexpr int everything = BulletWorld::StaticSolid | BulletWorld::StaticTrigger | BulletWorld::Dynamic |
                           BulletWorld::Kinematic | BulletWorld::BodyTrigger | BulletWorld::Query;

// Bullet's default filter pairs two objects when each one's mask holds the other's group, so a
// change here must be made on both sides. Kinematic and StaticSolid leave each other out, and
// neither lists itself, so those pairs make no contacts.
int maskFor(int group) {
    switch (group) {
    case BulletWorld::StaticSolid: return BulletWorld::Dynamic | BulletWorld::BodyTrigger | BulletWorld::Query;
    case BulletWorld::StaticTrigger:
        return BulletWorld::Dynamic | BulletWorld::Kinematic | BulletWorld::BodyTrigger | BulletWorld::Query;
    case BulletWorld::Kinematic:
        return BulletWorld::Dynamic | BulletWorld::StaticTrigger | BulletWorld::BodyTrigger | BulletWorld::Query;
    default: return everything;
    }
}

bool takesPart(const Collider& c) { return c.enabled() && c.gameObject().activeInHierarchy(); }

Vector3 absolute(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

btTransform transformPose(const Transform& t) { return toBullet(t.position(), t.rotation()); }

// Fills the gap with the last item, so the list's order is not kept. An item that is not in the
// list changes nothing.
template <class T>
void swapRemove(std::vector<T*>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}

// The slot says which index field goes with this list, so one proxy can sit in two lists at once,
// as a collider does in colliders_ and ownObjects_.
template <class Proxy>
void enlist(std::vector<Proxy*>& list, Proxy& proxy, size_t Proxy::*slot) {
    proxy.*slot = list.size();
    list.push_back(&proxy);
}

// Keeps each proxy's index in the list right while removing one.
template <class Proxy>
void unlist(std::vector<Proxy*>& list, Proxy& proxy, size_t Proxy::*slot) {
    // The proxy must be in the list. Removing A from [A, B, C] moves C to place 0 and sets its
    // slot to 0; if the proxy is itself the last, it is written over itself and then popped.
    Proxy* last = list.back();
    list[proxy.*slot] = last;
    last->*slot = proxy.*slot;
    list.pop_back();
}

// A body that moves more than about half its thinnest side in one step is swept along its path,
// so at diving speed it still meets thin ground (a height field's triangles) instead of passing.
void sweepFastMotion(btRigidBody& body) {
    // A shape measuring 10 by 2 by 8 has half extents 5, 1 and 4, so sweeping starts at moves
    // above 1 per step, with a sphere of radius 0.8.
    btVector3 lowest, highest;
    body.getCollisionShape()->getAabb(btTransform::getIdentity(), lowest, highest);
    btVector3 half = (highest - lowest) * 0.5f;
    float thinnest = std::min({half.x(), half.y(), half.z()});
    body.setCcdMotionThreshold(thinnest);
    body.setCcdSweptSphereRadius(thinnest * 0.8f);
}

// Sets the interpolation pose as well, so Bullet keeps no old pose to measure the jump from, and
// wakes the body so that it reacts to its new surroundings.
void teleport(btRigidBody& body, const btTransform& pose) {
    body.setWorldTransform(pose);
    body.setInterpolationWorldTransform(pose);
    body.activate(true);
}

} // namespace

btDefaultCollisionConstructionInfo BulletWorld::poolSizes() {
    // Bullet writes through its whole pools as it makes them, all resident from the start;
    // a level meets a handful of pairs at once, not Bullet's 4,096, and pairs past the pool
    // come from the heap.
    btDefaultCollisionConstructionInfo sizes;
    sizes.m_defaultMaxPersistentManifoldPoolSize = 256;
    sizes.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return sizes;
}

BulletWorld::BulletWorld() { dynamics_.setGravity(btVector3(0.f, -9.81f, 0.f)); }

BulletWorld::~BulletWorld() {
    // Components outliving the world must not reach back into it.
    for (ColliderProxy* proxy : colliders_) {
        // A body's solid colliders have no object of their own in the world; they leave with their
        // body in the second loop.
        if (proxy->placement == Placement::Static || proxy->placement == Placement::BodyTrigger)
            dynamics_.removeCollisionObject(proxy->object.get());
        proxy->placement = Placement::None;
        proxy->body = nullptr;
        proxy->world = nullptr;
        proxy->transform = nullptr;
    }
    for (RigidbodyProxy* proxy : bodies_) {
        if (proxy->inWorld) dynamics_.removeRigidBody(proxy->body.get());
        proxy->inWorld = false;
        proxy->solids.clear();
        proxy->triggers.clear();
        proxy->world = nullptr;
    }
}

Vector3 BulletWorld::gravity() const { return fromBullet(dynamics_.getGravity()); }

void BulletWorld::setGravity(Vector3 gravity) { dynamics_.setGravity(toBullet(gravity)); }

// ---- structure ----

void BulletWorld::registerCollider(ColliderProxy& proxy) {
    if (proxy.world) return;
    proxy.world = this;
    proxy.id = nextId_++;
    proxy.transform = &proxy.collider.transform();
    enlist(colliders_, proxy, &ColliderProxy::index);
}

void BulletWorld::registerBody(RigidbodyProxy& proxy) {
    if (proxy.world) return;
    proxy.world = this;
    proxy.transform = &proxy.rigidbody.transform();
    enlist(bodies_, proxy, &RigidbodyProxy::index);
}

// Detaching comes first because it relies on the old placement and body. The next flush reads the
// collider afresh, so a change of trigger, owner or enabled state is all handled by this one path.
void BulletWorld::colliderChanged(Collider& collider) {
    ColliderProxy& proxy = collider.proxy();
    if (proxy.retired) return;
    registerCollider(proxy);
    detach(proxy);
    proxy.dirty = true;
    dirty_ = true;
}

void BulletWorld::retireCollider(Collider& collider, bool sendExits) {
    ColliderProxy& proxy = collider.proxy();
    // Set even for a collider that was not registered, so that later calls to colliderChanged and
    // place pass it over.
    proxy.retired = true;
    if (!proxy.world) return;
    // Contacts go before detach, while the proxy still knows its body and placement.
    contacts_.forget(collider, sendExits);
    detach(proxy);
    unlist(colliders_, proxy, &ColliderProxy::index);
    proxy.world = nullptr;
    proxy.transform = nullptr;
}

void BulletWorld::bodyChanged(Rigidbody& body) {
    RigidbodyProxy& proxy = body.proxy();
    registerBody(proxy);
    proxy.dirty = true;
    dirty_ = true;
    // Its colliders may now belong to it, or no longer.
    for (Collider* c : std::vector<Collider*>(proxy.solids)) colliderChanged(*c);
    // Both lists are walked as copies, because colliderChanged detaches the collider and so
    // removes it from the very list being read. The search below also finds colliders not yet
    // attached to this body; meeting one twice does no more, as its placement is already None.
    for (Collider* c : std::vector<Collider*>(proxy.triggers)) colliderChanged(*c);
    for (Collider* c : body.gameObject().getComponentsInChildren<Collider>(true)) colliderChanged(*c);
}

void BulletWorld::retireBody(Rigidbody& body) {
    RigidbodyProxy& proxy = body.proxy();
    if (!proxy.world) return;
    // Its colliders turn static (or join a parent's body) at the next flush.
    for (Collider* c : std::vector<Collider*>(proxy.solids)) colliderChanged(*c);
    for (Collider* c : std::vector<Collider*>(proxy.triggers)) colliderChanged(*c);
    // Detaching a lone solid collider may have taken the body out already; removeBody checks for
    // that.
    removeBody(proxy);
    unlist(bodies_, proxy, &RigidbodyProxy::index);
    proxy.world = nullptr;
    proxy.transform = nullptr;
}

// Bullet files a body by group, mask and kind when it is added, so a mode change takes it out and
// adds it again. A body outside the world needs nothing here, since rebuild applies the mode when
// it enters.
void BulletWorld::bodyModeChanged(Rigidbody& body) {
    RigidbodyProxy& proxy = body.proxy();
    if (!proxy.inWorld) return;
    removeBody(proxy);
    applyMode(proxy);
    addBody(proxy);
}

void BulletWorld::detach(ColliderProxy& proxy) {
    switch (proxy.placement) {
    case Placement::None: return;
    case Placement::BodySolid: {
        // Bullet removes compound children by swapping in the last; the list follows suit.
        RigidbodyProxy& body = *proxy.body;
        // The body may be wearing this very shape: take it out until the next flush.
        if (body.direct) {
            removeBody(body);
            body.body->setCollisionShape(&placeholderShape());
            body.direct = nullptr;
        }
        // solids[i] and compound child i must be the same collider, because proxyOf turns Bullet's
        // child index into a collider through this list. Removing A from [A, B, C] leaves [C, B]
        // in both.
        auto it = std::find(body.solids.begin(), body.solids.end(), &proxy.collider);
        int child = int(it - body.solids.begin());
        body.compound.removeChildShapeByIndex(child);
        *it = body.solids.back();
        body.solids.pop_back();
        // Shape choice and inertia depend on the solids, so the body has to be rebuilt. A trigger
        // affects neither, and its case leaves the body alone.
        body.dirty = true;
        dirty_ = true;
        break;
    }
    case Placement::BodyTrigger:
        swapRemove(proxy.body->triggers, &proxy.collider);
        removeOwnObject(proxy);
        break;
    case Placement::Static: removeOwnObject(proxy); break;
    }
    proxy.placement = Placement::None;
    proxy.body = nullptr;
}

void BulletWorld::removeOwnObject(ColliderProxy& proxy) {
    dynamics_.removeCollisionObject(proxy.object.get());
    unlist(ownObjects_, proxy, &ColliderProxy::ownObjectIndex);
}

void BulletWorld::ensureShape(ColliderProxy& proxy) {
    if (!proxy.shapeStale) return;
    proxy.shape.reset();
    proxy.shapeOffset = btVector3(0.f, 0.f, 0.f);
    // The shape gets the absolute scale, because a mirrored Transform would otherwise ask for
    // negative extents. The offset is cleared first since buildShape receives the proxy and may
    // set it.
    proxy.collider.buildShape(proxy, absolute(proxy.collider.transform().lossyScale()));
    proxy.shapeStale = false;
}

btTransform BulletWorld::colliderPose(const ColliderProxy& proxy) {
    const Transform& t = proxy.collider.transform();
    // The centre keeps the sign of the scale: a centre of 1 at scale -2 lies at -2, on the
    // mirrored side, while the shape itself is built with 2.
    btVector3 local = toBullet(Vector3::scale(proxy.collider.center(), t.lossyScale())) + proxy.shapeOffset;
    return transformPose(t) * btTransform(btQuaternion::getIdentity(), local);
}

void BulletWorld::place(ColliderProxy& proxy) {
    // Cleared before the early return, so a disabled or inactive collider stays out until
    // colliderChanged marks it again.
    proxy.dirty = false;
    Collider& collider = proxy.collider;
    if (proxy.retired || !takesPart(collider)) return;
    ensureShape(proxy);
    Rigidbody* owner = collider.attachedRigidbody();
    RigidbodyProxy* body = owner ? &owner->proxy() : nullptr;
    if (body) {
        registerBody(*body);
        // The collider's pose as seen from its body: with no rotation, a body at x = 5 and a
        // collider at x = 7 give an offset of 2. The compound child uses it, and so does syncIn to
        // carry triggers along.
        proxy.offset = transformPose(owner->transform()).inverse() * colliderPose(proxy);
    }
    if (body && !collider.isTrigger()) {
        body->solids.push_back(&collider);
        body->compound.addChildShape(proxy.offset, proxy.shape.get());
        body->dirty = true;
        proxy.body = body;
        proxy.placement = Placement::BodySolid;
        return;
    }
    placeOwnObject(proxy, body);
}

void BulletWorld::placeOwnObject(ColliderProxy& proxy, RigidbodyProxy* body) {
    // The object is kept when the collider is detached and used again here, so everything that
    // depends on placement is set anew below.
    if (!proxy.object) proxy.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *proxy.object;
    Collider& collider = proxy.collider;
    object.setCollisionShape(proxy.shape.get());
    object.setUserPointer(&proxy);
    object.setUserIndex(ColliderObject);
    object.setWorldTransform(colliderPose(proxy));
    int flags = collider.isTrigger() ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0;
    int group = 0;
    if (body) {
        // Rides on the body; it meets static things like a kinematic body would.
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        group = BodyTrigger;
        object.forceActivationState(ACTIVE_TAG);
        body->triggers.push_back(&collider);
        proxy.placement = Placement::BodyTrigger;
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        group = collider.isTrigger() ? StaticTrigger : StaticSolid;
        // As Bullet does for static bodies: resting bodies on it may sleep.
        object.forceActivationState(ISLAND_SLEEPING);
        const Transform& t = collider.transform();
        // Noting the pose lets syncStaticIn pass over this collider until its Transform moves.
        proxy.synced.record(t, t.position(), t.rotation());
        proxy.placement = Placement::Static;
    }
    object.setCollisionFlags(flags);
    proxy.body = body;
    // Shape, pose and flags are set before this call because Bullet works out the object's
    // broadphase box from them as it is added.
    dynamics_.addCollisionObject(&object, group, maskFor(group));
    enlist(ownObjects_, proxy, &ColliderProxy::ownObjectIndex);
}

void BulletWorld::rebuild(RigidbodyProxy& proxy) {
    proxy.dirty = false;
    // A body already in the world keeps the pose Bullet has for it. One that is entering,
    // including one that detach took out, starts from its Transform.
    bool wasInWorld = proxy.inWorld;
    removeBody(proxy);
    if (!proxy.rigidbody.gameObject().activeInHierarchy()) return;
    btRigidBody& body = *proxy.body;
    // Removing a child by index does not shrink the compound's bounding box, so it is worked out
    // again from the children that remain.
    proxy.compound.recalculateLocalAabb();
    // The shape must be in place before applyMode, whose sweep settings are measured from the
    // body's current shape.
    body.setCollisionShape(&bodyShape(proxy));
    if (!wasInWorld) {
        const Transform& t = *proxy.transform;
        proxy.synced.record(t, t.position(), t.rotation());
        teleport(body, transformPose(t));
    }
    applyMode(proxy);
    addBody(proxy);
}

btCollisionShape& BulletWorld::bodyShape(RigidbodyProxy& proxy) {
    // Most bodies are one centred collider: Bullet is quicker without a compound around it.
    auto centred = [](const btTransform& t) {
        // The origin test is on squared length, so 1e-10 allows an offset of 1e-5. W near 1 or -1
        // both mean no rotation, hence the absolute value.
        return t.getOrigin().length2() < 1e-10f && std::fabs(t.getRotation().getW()) > 1.f - 1e-6f;
    };
    const bool lone = proxy.solids.size() == 1 && centred(proxy.compound.getChildTransform(0));
    // Remembering the lone collider matters beyond the shape: contacts on a shape without a
    // compound carry no useful child index, so proxyOf answers from this pointer, and detach knows
    // the body is wearing that shape.
    proxy.direct = lone ? &proxy.solids[0]->proxy() : nullptr;
    if (proxy.direct) return *proxy.direct->shape;
    return proxy.solids.empty() ? placeholderShape() : static_cast<btCollisionShape&>(proxy.compound);
}

void BulletWorld::removeBody(RigidbodyProxy& proxy) {
    if (!proxy.inWorld) return;
    dynamics_.removeRigidBody(proxy.body.get());
    proxy.inWorld = false;
}

void BulletWorld::addBody(RigidbodyProxy& proxy) {
    btRigidBody& body = *proxy.body;
    int group = proxy.rigidbody.isKinematic() ? Kinematic : Dynamic;
    // A body with nothing solid only moves.
    if (proxy.solids.empty()) group = 0;
    // Group 0 with mask 0 matches nothing, so such a body moves without making contacts.
    dynamics_.addRigidBody(&body, group, group ? maskFor(group) : 0);
    if (!proxy.rigidbody.useGravity()) body.setGravity(btVector3(0.f, 0.f, 0.f));
    proxy.inWorld = true;
}

void BulletWorld::applyMode(RigidbodyProxy& proxy) {
    btRigidBody& body = *proxy.body;
    const Rigidbody& rb = proxy.rigidbody;
    int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rb.isKinematic()) {
        body.setMassProps(0.f, btVector3(0.f, 0.f, 0.f));
        // Mass 0 reads as static to Bullet; a kinematic body must stay in its moving list.
        flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        body.forceActivationState(DISABLE_DEACTIVATION);
        // Its first kinematic step must not read the jump since its last dynamic pose as speed.
        body.setInterpolationWorldTransform(body.getWorldTransform());
    } else {
        btVector3 inertia(0.f, 0.f, 0.f);
        // Inertia comes from the shape the body will wear: the lone collider's, the compound's or
        // the placeholder's.
        bodyShape(proxy).calculateLocalInertia(rb.mass(), inertia);
        body.setMassProps(rb.mass(), inertia);
        sweepFastMotion(body);
        // Undoes what kinematic mode set, or the body could not fall asleep again. It has to be
        // forced, because Bullet's ordinary state change leaves DISABLE_DEACTIVATION as it is.
        if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
        body.activate(true);
    }
    // Written after setMassProps, which marks a body of mass 0 as static, so that the kinematic
    // flags chosen above win.
    body.setCollisionFlags(flags);
    // setMassProps changes the local inertia; the world one has to be worked out again from it and
    // the current rotation.
    body.updateInertiaTensor();
    int bodyFlags = body.getFlags();
    // The flag keeps Bullet from handing this body the world's gravity when it is added or when
    // the world's gravity changes.
    body.setFlags(rb.useGravity() ? bodyFlags & ~BT_DISABLE_WORLD_GRAVITY : bodyFlags | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(rb.useGravity() ? dynamics_.getGravity() : btVector3(0.f, 0.f, 0.f));
}

void BulletWorld::flush() {
    // A behaviour that hears stays, added since the sides were indexed, must hear them now.
    const uint32_t stayHooks = Engine::current().addedWith(BehaviourHook::OnTriggerStay);
    if (!dirty_ && stayHooks == stayHooksIndexed_) return;
    dirty_ = false;
    stayHooksIndexed_ = stayHooks;
    // Colliders go before bodies, since placing one fills its body's solids, marks that body dirty
    // and may register it in bodies_, all of which the second loop relies on.
    for (size_t i = 0; i < colliders_.size(); ++i)
        if (colliders_[i]->dirty) place(*colliders_[i]);
    for (RigidbodyProxy* proxy : bodies_)
        if (proxy->dirty) rebuild(*proxy);
    indexSides();
}

// Gives each own object, and each body with a lone collider, a slot in sides_, so that a contact
// can be looked up without going through proxies. Slots are plain positions, so clearing the list
// means writing the index on every object again. A body marked -1 goes through compoundSide
// instead.
void BulletWorld::indexSides() {
    sides_.clear();
    for (ColliderProxy* proxy : ownObjects_) proxy->object->setUserIndex2(addSide(*proxy));
    // A compound's side depends on the child touched: those bodies are read through the proxy.
    for (RigidbodyProxy* proxy : bodies_) proxy->body->setUserIndex2(proxy->direct ? addSide(*proxy->direct) : -1);
}

ContactSide BulletWorld::sideFor(const ColliderProxy& proxy) {
    // Whether the collider may hear stays is stored in the side, which is why flush indexes again
    // when such a behaviour is added.
    return {&proxy.collider, proxy.body, proxy.id, ContactTracker::mayReceive(proxy.collider, BehaviourHook::OnTriggerStay)};
}

int BulletWorld::addSide(const ColliderProxy& proxy) {
    sides_.push_back(sideFor(proxy));
    return int(sides_.size() - 1);
}

ContactSide BulletWorld::sideOf(const btCollisionObject& object, int childIndex) const {
    if (int slot = object.getUserIndex2(); slot >= 0) return sides_[size_t(slot)];
    return compoundSide(object, childIndex);
}

// Gives an empty side when no collider matches the child index, and collectContacts skips it.
ContactSide BulletWorld::compoundSide(const btCollisionObject& object, int childIndex) {
    const ColliderProxy* proxy = proxyOf(object, childIndex);
    return proxy ? sideFor(*proxy) : ContactSide{};
}

// ---- the step ----

void BulletWorld::step(float seconds) {
    flush();
    syncIn(seconds);
    // With 0 substeps Bullet advances once by exactly these seconds, instead of cutting the time
    // into its own fixed steps.
    dynamics_.stepSimulation(seconds, 0);
    syncOut();
    collectContacts();
    contacts_.dispatch(
        [this](uint32_t manifold, const Collider& a, const Collider& b) { return touchAt(manifold, a, b); });
}

void BulletWorld::syncIn(float seconds) {
    // Bodies go first, because a trigger riding on a body takes its pose from the body's updated
    // one.
    for (RigidbodyProxy* proxy : bodies_)
        if (proxy->inWorld) syncBodyIn(*proxy, seconds);
    for (ColliderProxy* proxy : ownObjects_) {
        if (proxy->placement == Placement::Static) syncStaticIn(*proxy);
        else proxy->object->setWorldTransform(proxy->body->body->getWorldTransform() * proxy->offset);
    }
}

void BulletWorld::syncBodyIn(RigidbodyProxy& proxy, float seconds) {
    btRigidBody& body = *proxy.body;
    const Rigidbody& rb = proxy.rigidbody;
    const Transform& t = *proxy.transform;
    Vector3 position;
    Quaternion rotation;
    // A requested move wins over a Transform change and is used up by this step. If just one of
    // position and rotation was requested, the other keeps Bullet's current value.
    if (proxy.movePosition || proxy.moveRotation) {
        btTransform target = body.getWorldTransform();
        if (proxy.movePosition) target.setOrigin(toBullet(*proxy.movePosition));
        if (proxy.moveRotation) target.setRotation(toBullet(*proxy.moveRotation));
        proxy.movePosition.reset();
        proxy.moveRotation.reset();
        if (rb.isKinematic()) body.setWorldTransform(target);
        else teleport(body, target);
    } else if (proxy.synced.movedAway(t, position, rotation)) {
        // Kinematic bodies get there through the step (Bullet reads the move as speed); others jump.
        if (rb.isKinematic()) body.setWorldTransform(toBullet(position, rotation));
        else teleport(body, toBullet(position, rotation));
        proxy.synced.record(t, position, rotation);
    }
    // Dividing keeps the factor above zero however large the drag: drag 1 over 0.02 s gives 1 /
    // 1.02, about 0.98, and drag 100 gives 1 / 3, where subtracting would have reversed the
    // motion.
    if (!rb.isKinematic() && body.isActive()) {
        // No drag scales by exactly 1: most bodies have no linear drag.
        if (rb.drag() != 0.f) body.setLinearVelocity(body.getLinearVelocity() * (1.f / (1.f + rb.drag() * seconds)));
        if (rb.angularDrag() != 0.f)
            body.setAngularVelocity(body.getAngularVelocity() * (1.f / (1.f + rb.angularDrag() * seconds)));
    }
    // Kept because the solver changes velocities during the step, while velocityAt needs the speed
    // at which a dynamic body arrived.
    proxy.preStepLinear = body.getLinearVelocity();
    proxy.preStepAngular = body.getAngularVelocity();
}

void BulletWorld::syncStaticIn(ColliderProxy& proxy) {
    const Transform& t = *proxy.transform;
    Vector3 position;
    Quaternion rotation;
    if (!proxy.synced.movedAway(t, position, rotation)) return;
    // Goes through colliderPose since the object sits at the collider's scaled centre, not at the
    // Transform's position.
    proxy.object->setWorldTransform(colliderPose(proxy));
    proxy.synced.record(t, position, rotation);
}

void BulletWorld::syncOut() {
    // Sleeping bodies did not move: their Transforms are already right.
    for (RigidbodyProxy* proxy : bodies_) {
        if (!proxy->inWorld || !proxy->body->isActive()) continue;
        const btTransform& pose = proxy->body->getWorldTransform();
        Vector3 position = fromBullet(pose.getOrigin());
        Quaternion rotation = fromBullet(pose.getRotation());
        Transform& t = *proxy->transform;
        if (t.parent()) {
            t.setPositionAndRotation(position, rotation);
            // Records the pose read back from the Transform, because converting through the parent
            // can round it and the rounding must not pass for a move made by code.
            proxy->synced.record(t, t.position(), t.rotation());
        } else {
            // A root's pose is its local one, as stored.
            t.setLocalPosition(position);
            t.setLocalRotation(rotation);
            proxy->synced.record(t, t.localPosition(), t.localRotation());
        }
    }
}

namespace {

Vector3 velocityAt(const Collider& collider, const btVector3& point) {
    const RigidbodyProxy* proxy = collider.proxy().body;
    // Without a body the collider is static and its velocity is zero.
    if (!proxy) return {};
    const btRigidBody& body = *proxy->body;
    // A kinematic body's speed is what this step moved it by.
    bool kinematic = body.isKinematicObject();
    btVector3 linear = kinematic ? body.getLinearVelocity() : proxy->preStepLinear;
    btVector3 angular = kinematic ? body.getAngularVelocity() : proxy->preStepAngular;
    // Adds the speed due to turning: at 2 rad/s about z, a point 3 units along x from the centre
    // gains 6 along y.
    return fromBullet(linear + angular.cross(point - body.getWorldTransform().getOrigin()));
}

// Distances are negative where shapes overlap, so the smallest is the deepest. Of 0.004, -0.01 and
// 0.02 the second is chosen; 0.02 alone gives null, as near but not touching.
const btManifoldPoint* deepestTouch(const btPersistentManifold& manifold) {
    const btManifoldPoint* deepest = nullptr;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
        const btManifoldPoint& point = manifold.getContactPoint(j);
        if (point.getDistance() < touchDistance && (!deepest || point.getDistance() < deepest->getDistance()))
            deepest = &point;
    }
    return deepest;
}

} // namespace

void BulletWorld::collectContacts() {
    int count = dispatcher_.getNumManifolds();
    for (int i = 0; i < count; ++i) {
        const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
        const btManifoldPoint* touch = deepestTouch(manifold);
        if (!touch) continue;
        // Read from the compact sides and Bullet's own objects, whose memory the step has warmed.
        const ContactSide a = sideOf(*manifold.getBody0(), touch->m_index0);
        const ContactSide b = sideOf(*manifold.getBody1(), touch->m_index1);
        if (!a.collider || !b.collider || a.collider == b.collider) continue;
        // A body's own trigger does not meet the body.
        if (a.body && a.body == b.body) continue;
        // One trigger is enough to make the pair a trigger contact, which carries no manifold
        // number because it needs no touch details.
        if (isTriggerObject(*manifold.getBody0()) || isTriggerObject(*manifold.getBody1())) {
            contacts_.addTrigger(a, b);
            continue;
        }
        contacts_.addTouch(a, b, uint32_t(i));
    }
}

ContactTracker::TouchDetails BulletWorld::touchAt(uint32_t manifold, const Collider& a, const Collider& b) {
    // The number must come from this step's collectContacts, which stores a manifold only after
    // finding a touch in it; that is why the result is used without a null test.
    const btManifoldPoint& touch = *deepestTouch(*dispatcher_.getManifoldByIndexInternal(int(manifold)));
    btVector3 point = (touch.getPositionWorldOnA() + touch.getPositionWorldOnB()) * 0.5f;
    // The velocity is b's relative to a's: when a falls at 5 onto a static b, the result is 5
    // upwards.
    return {fromBullet(point), fromBullet(touch.m_normalWorldOnB), velocityAt(b, point) - velocityAt(a, point)};
}

Collider* BulletWorld::colliderOf(const btCollisionObject& object, int childIndex) {
    ColliderProxy* proxy = proxyOf(object, childIndex);
    return proxy ? &proxy->collider : nullptr;
}

ColliderProxy* BulletWorld::proxyOf(const btCollisionObject& object, int childIndex) {
    // The user index tells which proxy type the user pointer holds, so it must be checked before
    // either cast. An object with neither mark gives null.
    if (object.getUserIndex() == ColliderObject) return static_cast<ColliderProxy*>(object.getUserPointer());
    if (object.getUserIndex() != BodyObject) return nullptr;
    const auto* proxy = static_cast<const RigidbodyProxy*>(object.getUserPointer());
    if (proxy->direct) return proxy->direct;
    const auto& solids = proxy->solids;
    // A body without solids wears the placeholder, so a child index can have no collider behind
    // it.
    return childIndex >= 0 && size_t(childIndex) < solids.size() ? &solids[size_t(childIndex)]->proxy() : nullptr;
}

bool BulletWorld::isTriggerObject(const btCollisionObject& object) {
    return (object.getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
}

} // namespace engine
