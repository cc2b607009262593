/*
 * Flies a shot without a rigid body. start fixes the moment it expires; each fixedUpdate then lets
 * the subclass steer, casts a ray along the coming step, and either explodes the shot at the first
 * collider that is not its owner's or moves it to the end of the step. explode leaves the dealing
 * of damage to the subclass's detonate. The spent_ flag ties these together: once expiry or an
 * explosion sets it, the shot neither steers nor moves again.
 */
#include "platform/combat/Projectile.h"

#include "platform/combat/DamagePackage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

namespace {
// A ray that starts inside the firing aircraft is cast again past each of its colliders.
constexpr int maxOwnerSkips = 4;
constexpr float skipGap = 0.01f;
// Rays miss a surface they start on, so each sweep begins a little behind the last one's end.
constexpr float sweepOverlap = 0.05f;
} // namespace

GameObject& Projectile::damageTarget(const Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : collider.gameObject();
}

void Projectile::start() { dieTime_ = Time::time() + lifeTime; }

bool Projectile::canHurt(const GameObject& object) const {
    return &object != owner.get() && object.tag != "Particle" && object.tag != gameObject().tag;
}

void Projectile::fixedUpdate() {
    if (spent_) return;
    if (Time::time() >= dieTime_) {
        spent_ = true;
        destroy(gameObject());
        return;
    }
    float dt = Time::deltaTime();
    steer(dt);
    // steer may have exploded the shot, as a proximity fuse does; moving on could make it strike a
    // second time.
    if (spent_) return;
    Vector3 from = transform().position();
    Vector3 to = from + (transform().forward() * speed + inheritedVelocity) * dt;
    if (!sweep(from, to)) transform().setPosition(to);
}

bool Projectile::belongsToOwner(const Collider& collider) const {
    return owner && (&damageTarget(collider) == owner.get() || collider.transform().isChildOf(owner->transform()));
}

bool Projectile::sweep(Vector3 from, Vector3 to) {
    Vector3 path = to - from;
    float length = path.magnitude();
    if (length <= 0.f) return false;
    Vector3 direction = path / length;
    // The length grows by the same amount, so the end point stays put: a 12 unit step is cast as
    // 12.05 units from 0.05 behind.
    from -= direction * sweepOverlap;
    length += sweepOverlap;
    RaycastHit hit;
    for (int skip = 0; skip <= maxOwnerSkips; ++skip) {
        if (!Physics::raycast(from, direction, length, hit)) return false;
        if (!belongsToOwner(*hit.collider)) {
            explode(hit.point, &damageTarget(*hit.collider));
            return true;
        }
        // Start and remaining length change together, so later casts still end at the same point.
        float advance = hit.distance + skipGap;
        from += direction * advance;
        length -= advance;
        if (length <= 0.f) return false;
    }
    return false;
}

void Projectile::explode(Vector3 point, GameObject* struck) {
    // Set before detonate runs, so the shot already counts as spent while damage handlers execute.
    spent_ = true;
    if (impactEffect) instantiate(impactEffect, point, transform().rotation());
    detonate(point, struck);
    destroy(gameObject());
}

void Projectile::sendDamage(GameObject& object) const {
    object.sendMessage(&DamageReceiver::ApplyDamage, DamagePackage{damage, owner.get()});
}

} // namespace engine
