/*
 * Decides when a shot may leave, builds it and gives it its owner and target. shoot checks reload,
 * fire rate and ammunition, books the next shot time, launches, and starts a reload after the last
 * round; update later completes that reload. The lock in target_ is shared by the per-frame search
 * and the launch of homing rounds.
 */
#include "platform/combat/WeaponLauncher.h"

#include "platform/combat/Projectile.h"
#include "platform/combat/WeaponController.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Rigidbody.h"

#include <limits>

namespace engine {

void WeaponLauncher::start() {
    if (!owner)
        if (auto* found = getComponentInParent<WeaponController>()) owner = &found->gameObject();
    // Without a controller on the owner, isPlayers is false and the launcher searches as an AI's
    // does, at homing shots.
    if (owner) controller_ = owner->getComponent<WeaponController>();
}

bool WeaponLauncher::isPlayers() const { return controller_ && !controller_->ai; }

// The player's launcher keeps its lock fresh every frame for the HUD and the guidance; an AI
// launcher looks only when it fires a homing shot, so a large dogfight does not search much.
void WeaponLauncher::update() {
    if (reloading_ && Time::time() >= reloadDoneTime_) {
        reloading_ = false;
        ammo = ammoMax;
    }
    if (isPlayers()) findTarget();
}

bool WeaponLauncher::inSight(const GameObject& object) const {
    Vector3 toObject = object.transform().position() - transform().position();
    // Written as a negated "less than" so that a distance that is not a number is also rejected.
    if (!(toObject.magnitude() < distanceLock)) return false;
    // The dot of two unit vectors is the cosine of the angle between them: 0.8 allows about 37
    // degrees off the forward axis.
    return Vector3::dot(toObject.normalized(), transform().forward()) >= aimDirection;
}

void WeaponLauncher::findTarget() {
    // A lock that still holds is kept even if another candidate has come nearer, so the target
    // does not flicker between two close ones.
    if (target_ && target_->activeInHierarchy() && inSight(*target_)) return;
    target_ = nullptr;
    float nearest = std::numeric_limits<float>::max();
    for (const std::string& tag : targetTags)
        for (GameObject* candidate : GameObject::findGameObjectsWithTag(tag)) {
            if (candidate == owner.get() || !inSight(*candidate)) continue;
            float distance = Vector3::distance(candidate->transform().position(), transform().position());
            if (distance < nearest) {
                nearest = distance;
                target_ = candidate;
            }
        }
}

bool WeaponLauncher::shoot() {
    if (reloading_ || !projectile || Time::time() < nextShotTime_) return false;
    if (!infinityAmmo && ammo <= 0) return false;
    scheduleNextShot();
    launch();
    if (!infinityAmmo && --ammo <= 0) startReload();
    return true;
}

void WeaponLauncher::launch() {
    GameObject& shot = instantiate(projectile, transform().position(), transform().rotation());
    auto* round = shot.getComponent<Projectile>();
    if (!round) return;
    round->owner = owner;
    // Straight rounds stop here and so cost no target search.
    if (!round->homing()) return;
    findTarget();
    round->target = target_;
    if (auto* body = owner ? owner->getComponent<Rigidbody>() : nullptr) round->inheritedVelocity = body->velocity();
}

// Held fire keeps the rate exact instead of losing the rest of a frame at every shot.
void WeaponLauncher::scheduleNextShot() {
    float now = Time::time();
    // With a shot due at 1.00, a rate of 0.1 and a frame of 0.016 s, firing at 1.008 books 1.10,
    // not 1.108. After a pause, firing at 3.0 books 3.1, so idle time does not build up into a
    // burst.
    float due = now - nextShotTime_ < Time::deltaTime() ? nextShotTime_ : now;
    nextShotTime_ = due + fireRate;
}

void WeaponLauncher::reload() {
    if (!reloading_ && !infinityAmmo && ammo < ammoMax) startReload();
}

void WeaponLauncher::startReload() {
    reloading_ = true;
    reloadDoneTime_ = Time::time() + reloadTime;
}

} // namespace engine
