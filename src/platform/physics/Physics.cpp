/*
 * Runs ray and sphere queries through Bullet, with callbacks that map the objects hit back to
 * Colliders. Both queries turn down a size that is not positive, then flush the current world
 * before testing it. NearestHit narrows down to one collider while the ray test runs; Touching
 * gathers a list, which overlapSphere returns.
 */
#include "platform/physics/Physics.h"

#include "platform/physics/BulletMath.h"
#include "platform/physics/BulletWorld.h"
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>

namespace engine {

namespace {

// The nearest hit, skipping triggers unless asked for.
struct NearestHit final : btCollisionWorld::RayResultCallback {
    explicit NearestHit(bool triggers) : hitTriggers(triggers) {
        // The mask of -1 has all bits set, so this side accepts every group; an object is still
        // left out when its own mask lacks Query.
        m_collisionFilterGroup = BulletWorld::Query;
        m_collisionFilterMask = -1;
    }

    // Triggers are dropped before their shapes are tested, so one in front cannot shorten the ray
    // and hide a solid collider behind it.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        if (!RayResultCallback::needsCollision(proxy)) return false;
        return hitTriggers || !BulletWorld::isTriggerObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // For a compound shape Bullet passes the child's index in m_triangleIndex; a hit without
        // shape info gets -1.
        int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        Collider* found = BulletWorld::colliderOf(*result.m_collisionObject, child);
        // Returning the fraction unchanged keeps the ray's reach, so an object without a collider
        // does not block what lies behind it.
        if (!found) return m_closestHitFraction;
        collider = found;
        // Bullet leaves out hits beyond this fraction, so lowering it at each accepted hit makes
        // the last one the nearest.
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        normal = normalInWorldSpace ? result.m_hitNormalLocal
                                    : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        return result.m_hitFraction;
    }

    bool hitTriggers;
    Collider* collider = nullptr;
    btVector3 normal{0.f, 0.f, 0.f};
};

// Every collider with a point inside the probe.
struct Touching final : btCollisionWorld::ContactResultCallback {
    explicit Touching(const btCollisionObject& probeObject) : probe(probeObject) {
        m_collisionFilterGroup = BulletWorld::Query;
        m_collisionFilterMask = -1;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int firstIndex,
                             const btCollisionObjectWrapper* second, int, int secondIndex) override {
        // Bullet also reports points that are close but still apart, with a positive distance;
        // exact contact at 0 counts as touching.
        if (point.getDistance() > 0.f) return 0.f;
        // The probe may come as either side, and the child index has to be taken from the other
        // one.
        bool probeFirst = first->getCollisionObject() == &probe;
        const btCollisionObject& other = *(probeFirst ? second : first)->getCollisionObject();
        Collider* found = BulletWorld::colliderOf(other, probeFirst ? secondIndex : firstIndex);
        // One collider can give several contact points, but is listed once.
        if (found && std::find(colliders.begin(), colliders.end(), found) == colliders.end()) colliders.push_back(found);
        return 0.f;
    }

    const btCollisionObject& probe;
    std::vector<Collider*> colliders;
};

} // namespace

bool Physics::raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, bool hitTriggers) {
    float length = direction.magnitude();
    if (length <= 0.f || !(maxDistance > 0.f)) return false;
    BulletWorld& world = PhysicsWorld::current();
    world.flush();
    // Bullet wants a finite segment.
    float reach = std::min(maxDistance, 1e6f);
    btVector3 from = toBullet(origin);
    // Dividing by length makes the segment exactly reach long, whatever the direction's size:
    // direction (0, 0, 2) with reach 10 ends 10 along Z, and a hit fraction of 0.25 is then a
    // distance of 2.5.
    btVector3 to = toBullet(origin + direction * (reach / length));
    NearestHit nearest(hitTriggers);
    world.dynamics().rayTest(from, to, nearest);
    // On a miss the caller's hit is left untouched.
    if (!nearest.collider) return false;
    hit.collider = nearest.collider;
    hit.point = fromBullet(from.lerp(to, nearest.m_closestHitFraction));
    hit.normal = fromBullet(nearest.normal.normalized());
    hit.distance = reach * nearest.m_closestHitFraction;
    return true;
}

std::vector<Collider*> Physics::overlapSphere(Vector3 center, float radius) {
    if (!(radius > 0.f)) return {};
    BulletWorld& world = PhysicsWorld::current();
    world.flush();
    btSphereShape sphere(radius);
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBullet(center)));
    Touching touching(probe);
    // contactTest takes an object that was never added to the world, so the probe and its sphere
    // can live on the stack.
    world.dynamics().contactTest(&probe, touching);
    return touching.colliders;
}

} // namespace engine
