/*
 * Walks a capsule by sweeping a shape through Bullet's world instead of applying forces. A move
 * pushes the capsule out of solids, raises it by the upward motion plus any step height, slides it
 * sideways, then lowers it onto whatever lies below. These passes work on a local position, and
 * the Transform is written once at the end. The callbacks drop triggers and the controller's own
 * colliders, so a sweep sees just foreign solids. Whether a move ended grounded is kept for the
 * next one, which lifts and snaps down only from the ground.
 */
#include "platform/physics/CharacterController.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RigidbodyProxy.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int slideIterations = 4;
constexpr int recoverIterations = 4;
constexpr float tiny = 1e-5f;
constexpr int solids = BulletWorld::StaticSolid | BulletWorld::Dynamic | BulletWorld::Kinematic;

bool ownedBy(const btCollisionObject& object, int child, const Transform& self) {
    Collider* found = BulletWorld::colliderOf(object, child);
    if (!found) return true;  // not one of ours: nothing to stand on
    const Transform& t = found->transform();
    return &t == &self || t.isChildOf(self);
}

bool ignored(const btCollisionObject& object, int child, const Transform& self) {
    return BulletWorld::isTriggerObject(object) || ownedBy(object, child, self);
}

// Skipped before the narrow phase: the capsule always overlaps its own body, and working out
// that overlap's depth is the dearest test there is.
bool skippedEarly(const btBroadphaseProxy* proxy, const Transform& self) {
    const auto& object = *static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (BulletWorld::isTriggerObject(object)) return true;
    // A body stands for all its colliders here. If the controller's collider is part of a parent's
    // body, the owner is that parent, so the object gets through and addSingleResult sorts out its
    // children one by one.
    const Transform* owner = nullptr;
    if (object.getUserIndex() == BulletWorld::BodyObject)
        owner = &static_cast<const RigidbodyProxy*>(object.getUserPointer())->rigidbody.transform();
    else if (const Collider* collider = BulletWorld::colliderOf(object, -1))
        owner = &collider->transform();
    return owner && (owner == &self || owner->isChildOf(self));
}

// The nearest solid the capsule runs into, skipping itself, triggers and surfaces it is leaving.
struct NearestSolid final : btCollisionWorld::ClosestConvexResultCallback {
    NearestSolid(const btVector3& from, const btVector3& to, const Transform& owner)
        : ClosestConvexResultCallback(from, to), self(owner), direction((to - from).normalized()) {
        m_collisionFilterGroup = BulletWorld::Query;
        m_collisionFilterMask = solids;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ClosestConvexResultCallback::needsCollision(proxy) && !skippedEarly(proxy, self);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Bullet hands over the compound child in the triangle index; without shape info there is
        // no child and -1 is passed.
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        // Returning the current closest fraction leaves the search range as it was, so solids
        // behind the ignored one can still be found.
        if (ignored(*result.m_hitCollisionObject, child, self)) return m_closestHitFraction;
        btVector3 normal = normalInWorldSpace
                               ? result.m_hitNormalLocal
                               : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Motion along or away from a surface is no hit. Otherwise a capsule resting against a
        // wall would stop at fraction zero and could not slide along it or leave it.
        if (normal.dot(direction) > -tiny) return m_closestHitFraction;
        return ClosestConvexResultCallback::addSingleResult(result, true);
    }

    const Transform& self;
    btVector3 direction;
};

// The surface straight below a point, skipping the capsule itself.
struct SurfaceBelow final : btCollisionWorld::ClosestRayResultCallback {
    SurfaceBelow(const btVector3& from, const btVector3& to, const Transform& owner)
        : ClosestRayResultCallback(from, to), self(owner) {
        m_collisionFilterGroup = BulletWorld::Query;
        m_collisionFilterMask = solids;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ClosestRayResultCallback::needsCollision(proxy) && !skippedEarly(proxy, self);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        if (ignored(*result.m_collisionObject, child, self)) return m_closestHitFraction;
        return ClosestRayResultCallback::addSingleResult(result, normalInWorldSpace);
    }

    const Transform& self;
};

// How far the capsule sits inside solids, summed as one push out.
struct Penetration final : btCollisionWorld::ContactResultCallback {
    Penetration(const btCollisionObject& probeObject, const Transform& owner) : probe(probeObject), self(owner) {
        m_collisionFilterGroup = BulletWorld::Query;
        m_collisionFilterMask = solids;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return ContactResultCallback::needsCollision(proxy) && !skippedEarly(proxy, self);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                             const btCollisionObjectWrapper* second, int, int secondIndex) override {
        if (point.getDistance() >= 0.f) return 0.f;
        bool probeFirst = first->getCollisionObject() == &probe;
        const btCollisionObject& other = *(probeFirst ? second : first)->getCollisionObject();
        if (ignored(other, probeFirst ? secondIndex : firstIndex, self)) return 0.f;
        // Bullet's normal points from the second object towards the first, so it is flipped when
        // the probe is second and the push leads out of the solid either way.
        btVector3 out = probeFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        push += out * -point.getDistance();
        return 0.f;
    }

    const btCollisionObject& probe;
    const Transform& self;
    btVector3 push{0.f, 0.f, 0.f};
};

Vector3 flat(Vector3 v) { return {v.x, 0.f, v.z}; }

} // namespace

struct CharacterController::Hit {
    float distance = 0.f;
    Vector3 normal;
    Vector3 point;
};

CapsuleCollider& CharacterController::capsule() const { return *gameObject().getComponent<CapsuleCollider>(); }

bool CharacterController::walkable(Vector3 normal) const {
    // A surface's normal.y is the cosine of its slope: at a limit of 45 degrees it must reach
    // about 0.707. The small tolerance lets a slope right at the limit count.
    return normal.y >= std::cos(slopeLimit * 3.14159265f / 180.f) - tiny;
}

// Sweeps the capsule's centre from `from` to `to` (object positions).
bool CharacterController::sweep(Vector3 from, Vector3 to, Hit& hit) const {
    float length = Vector3::distance(from, to);
    // Too short a sweep counts as free, which also keeps NearestSolid from normalising a zero
    // direction.
    if (length < tiny) return false;
    const CapsuleCollider& c = capsule();
    btCapsuleShape shape(c.radius(), std::max(0.f, c.height() - 2.f * c.radius()));
    BulletWorld& world = PhysicsWorld::current();
    // Pending collider and body changes must be placed first, or the sweep would meet old
    // positions.
    world.flush();
    btTransform start(btQuaternion::getIdentity(), toBullet(from + c.center()));
    btTransform end(btQuaternion::getIdentity(), toBullet(to + c.center()));
    NearestSolid nearest(start.getOrigin(), end.getOrigin(), transform());
    world.dynamics().convexSweepTest(&shape, start, end, nearest, 0.f);
    if (!nearest.hasHit()) return false;
    hit.distance = length * nearest.m_closestHitFraction;
    hit.normal = fromBullet(nearest.m_hitNormalWorld.normalized());
    hit.point = fromBullet(nearest.m_hitPointWorld);
    return true;
}

// The capsule's round bottom meets a ledge on its edge; what counts is the face the edge
// belongs to, as long as the edge is low enough to have been stepped onto.
Vector3 CharacterController::groundAt(const Hit& hit, Vector3 centre, float highestFoothold) const {
    // Walkable hits need no second look. Contacts above the foothold limit keep their own steep
    // normal, which settle then refuses as ground.
    if (walkable(hit.normal) || hit.point.y > highestFoothold) return hit.normal;
    // Goes 1 cm outwards past the contact, so that a short ray, from 5 cm above to 5 cm below,
    // lands on the ledge's top face rather than its edge. No flush is needed, as the sweep behind
    // this hit has just done it.
    Vector3 probe = hit.point + flat(hit.point - centre).normalized() * 0.01f;
    btVector3 from = toBullet(probe + Vector3{0.f, 0.05f, 0.f});
    btVector3 to = toBullet(probe - Vector3{0.f, 0.05f, 0.f});
    SurfaceBelow below(from, to, transform());
    PhysicsWorld::current().dynamics().rayTest(from, to, below);
    return below.hasHit() ? fromBullet(below.m_hitNormalWorld.normalized()) : hit.normal;
}

Vector3 CharacterController::recover(Vector3 position) const {
    const CapsuleCollider& c = capsule();
    btCapsuleShape shape(c.radius(), std::max(0.f, c.height() - 2.f * c.radius()));
    BulletWorld& world = PhysicsWorld::current();
    world.flush();
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    // One push can drive the capsule into another solid, so the overlap is measured again after
    // each, at most four times.
    for (int i = 0; i < recoverIterations; ++i) {
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(position + c.center())));
        Penetration inside(probe, transform());
        world.dynamics().contactTest(&probe, inside);
        if (inside.push.length2() < tiny * tiny) break;
        position += fromBullet(inside.push) * 1.05f;
    }
    return position;
}

// Collide and slide: walls turn the motion along them; walkable slopes are climbed only
// when `climbing`, so a lifted step never walks up a slope too steep to stand on.
Vector3 CharacterController::slide(Vector3 position, Vector3 motion, bool climbing) {
    Vector3 remaining = motion;
    // Several passes are needed in a corner, where one wall turns the motion into the next; motion
    // still left after the fourth is dropped.
    for (int i = 0; i < slideIterations && remaining.sqrMagnitude() > tiny * tiny; ++i) {
        Hit hit;
        if (!sweep(position, position + remaining, hit)) return position + remaining;
        float length = remaining.magnitude();
        Vector3 direction = remaining / length;
        // Stops skinWidth short of the contact. With 1 m of motion, a wall met head-on at 0.4 and
        // a skin of 0.02, the capsule moves 0.38 and the other 0.6 is left to be projected along
        // the wall.
        position += direction * std::max(0.f, hit.distance - skinWidth);
        Vector3 left = direction * (length - hit.distance);
        Vector3 normal = hit.normal;
        // Surfaces that may not be climbed count as upright walls: flattening the normal takes
        // away its upward part, so horizontal motion can't be turned uphill. A nearly vertical
        // normal has no usable flat direction and is kept.
        if (!(climbing && walkable(normal))) {
            flags_ |= normal.y < -0.5f ? CollidedAbove : CollidedSides;
            if (std::fabs(normal.y) < 0.999f) normal = flat(normal).normalized();
        }
        remaining = Vector3::projectOnPlane(left, normal);
    }
    return position;
}

// Lowers the capsule by `drop`; `snap` lets it reach ground a step below, as when walking downhill.
Vector3 CharacterController::settle(Vector3 position, float drop, bool snap, float highestFoothold) {
    float reach = drop + (snap ? stepOffset + skinWidth : 0.f);
    Hit hit;
    if (sweep(position, position + Vector3{0.f, -reach, 0.f}, hit)) {
        Vector3 ground = groundAt(hit, position, highestFoothold);
        bool onGround = walkable(ground);
        // Beyond the drop itself only walkable ground is taken; steep ground found there by the
        // longer snapping reach is left alone and the capsule just falls by the drop.
        if (onGround || hit.distance <= drop) {
            position.y -= std::max(0.f, hit.distance - skinWidth);
            if (onGround) {
                grounded_ = true;
                flags_ |= CollidedBelow;
                groundNormal_ = ground;
                return position;
            }
            // Too steep to stand on: what is left of the fall slides down the slope.
            return slide(position, Vector3::projectOnPlane({0.f, -(drop - hit.distance), 0.f}, hit.normal), false);
        }
    }
    position.y -= drop;
    return position;
}

int CharacterController::move(Vector3 motion) {
    Transform& t = transform();
    Vector3 start = recover(t.position());
    bool wasGrounded = grounded_;
    grounded_ = false;
    flags_ = CollidedNone;
    groundNormal_ = Vector3::up();

    Vector3 across = flat(motion);
    float rise = std::max(motion.y, 0.f);
    float fall = std::max(-motion.y, 0.f);
    // The lift is for stepping onto ledges, so it needs ground from the last move and sideways
    // motion; standing still or airborne it is zero.
    float lift = wasGrounded && across.sqrMagnitude() > tiny * tiny ? stepOffset : 0.f;

    Vector3 position = start;
    Hit hit;
    float up = rise + lift;
    float raised = up;
    if (up > 0.f && sweep(position, position + Vector3{0.f, up, 0.f}, hit)) {
        raised = std::max(0.f, hit.distance - skinWidth);
        // A ceiling that merely shortens the step lift is not reported; only upward motion asked
        // for by the caller sets the flag.
        if (rise > 0.f && hit.distance < rise + lift) flags_ |= CollidedAbove;
    }
    position.y += raised;
    // The part of the raise that has to be taken back afterwards. With no upward motion, a ceiling
    // that leaves 0.1 of a 0.3 lift means only 0.1 is lowered again.
    float lifted = std::min(lift, raised);

    position = slide(position, across, lifted <= 0.f);
    float highestFoothold = start.y + stepOffset + skinWidth;
    // Taking back the lift and falling share a single sweep: a lift of 0.3 and a fall of 0.05 give
    // a drop of 0.35.
    position = settle(position, lifted + fall, wasGrounded && rise <= 0.f, highestFoothold);

    // A lifted step must end on walkable ground; otherwise walk again without it.
    if (lifted > 0.f && !grounded_) {
        grounded_ = false;
        flags_ = CollidedNone;
        position = slide(start, across, true);
        position = settle(position, fall, wasGrounded, highestFoothold);
    }
    t.setPosition(position);
    return flags_;
}

} // namespace engine
