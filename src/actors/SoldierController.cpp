/*
 * Drives the player's soldier from one input reading per frame, which passes through turning,
 * walking, weapons and animation in that order. Turning sets the yaw that walking then uses as its
 * heading, and weapon handling sets the aiming deadline that the animation reads last. Weapon
 * numbers index both the weapon objects and the carried flags, so the two lists keep the same
 * length. Grenade and health box counts are read from the stored preferences but spent through the
 * item store.
 */
#include "actors/SoldierController.h"

#include "actors/DamageManager.h"
#include "actors/Gunfire.h"
#include "actors/MuzzleFlash.h"
#include "actors/RemoteBomb.h"
#include "game/ItemStore.h"
#include "game/Seam.h"
#include "game/StoredKeys.h"
#include "platform/anim/Animator.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/prefs/PlayerPrefs.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr int sidearm = 0;
constexpr int remoteBomb = 6;
constexpr float aimHoldSeconds = 0.6f;
} // namespace

void SoldierController::start() {
    controller_ = getComponent<CharacterController>();
    health_ = getComponent<DamageManager>();
    // The flags need their full size before the first carry(), which ignores numbers beyond the
    // list.
    carried_.assign(weapons.size(), false);
    carry(sidearm);
    const int primary = PlayerPrefs::getInt(StoredKeys::SlectedWeaponIndex, 0);
    carry(primary);
    for (int weapon : issued) carry(weapon);
    yaw = transform().eulerAngles().y;
    // A stored weapon number that the list does not hold falls back to the sidearm.
    selectWeapon(carries(primary) ? primary : sidearm);
}

bool SoldierController::alive() const { return health_ && health_->HP > 0; }

void SoldierController::update() {
    // A dead soldier or a stopped clock skips the whole frame, so neither aim nor weapons respond.
    if (!alive() || Time::timeScale() == 0.f) return;
    SoldierInput in = SoldierInput::read();
    turn(in);
    walk(in);
    handleWeapons(in);
    pose(in);
}

void SoldierController::turn(const SoldierInput& in) {
    yaw += in.look.x;
    // Looking up lowers pitch, because a negative angle about x raises the view.
    pitch = std::clamp(pitch - in.look.y, pitchMin, pitchMax);
    if (model) model->setRotation(Quaternion::euler(0.f, yaw, 0.f));
}

void SoldierController::walk(const SoldierInput& in) {
    if (!controller_) return;
    const float dt = Time::deltaTime();
    Quaternion heading = Quaternion::euler(0.f, yaw, 0.f);
    Vector3 wish = heading * Vector3{in.move.x, 0.f, in.move.y};
    // W and D together give a length of 1.41, cut to 1 so that diagonals are no faster. Shorter
    // stick moves keep their length and walk slower.
    if (wish.sqrMagnitude() > 1.f) wish = wish.normalized();
    Vector3 velocity = wish * (in.run ? runSpeed : walkSpeed);
    // The slight downward speed keeps the controller pressed to the floor, so that it still counts
    // as grounded on the next frame. A jump at 5.5 against gravity 16 rises just under one unit.
    if (controller_->isGrounded()) verticalSpeed_ = in.jump ? jumpSpeed : -1.f;
    else verticalSpeed_ -= gravity * dt;
    velocity.y = verticalSpeed_;
    int flags = controller_->move(velocity * dt);
    // Without this a jump into a ceiling would hang there until gravity had used up the upward
    // speed.
    if ((flags & CollidedAbove) && verticalSpeed_ > 0.f) verticalSpeed_ = 0.f;
}

void SoldierController::handleWeapons(const SoldierInput& in) {
    // The slot counts carried weapons, not weapon numbers: with 0, 2 and 6 carried, slot 1 picks
    // weapon 2. A slot past the last carried weapon does nothing.
    if (in.pickWeapon >= 0) {
        std::vector<int> held;
        for (int n = 0; n < int(carried_.size()); ++n)
            if (carried_[size_t(n)]) held.push_back(n);
        if (in.pickWeapon < int(held.size())) selectWeapon(held[size_t(in.pickWeapon)]);
    }
    if (in.nextWeapon) nextWeapon();
    // Fetched after any switch, so that the newly chosen launcher is the one aimed and fired this
    // frame.
    WeaponLauncher* launcher = currentLauncher();
    if (launcher) {
        launcher->transform().setRotation(Quaternion::lookRotation(aimPoint() - launcher->transform().position()));
        if (in.reload) launcher->reload();
    }
    // Holding fire keeps moving the deadline: last held at 10.0 s, the aiming pose lasts until
    // 10.6 s.
    if (in.shoot || in.shootStart) aimingUntil_ = Time::time() + aimHoldSeconds;
    if (current_ == remoteBomb) {
        // Reacts to the press alone; a held button would plant the bomb and set it off a frame
        // later.
        if (in.shootStart) plantOrTrigger();
    } else if (in.shoot) {
        fire();
    }
    if (in.grenade) throwGrenade();
    if (in.healthBox) useHealthBox();
}

void SoldierController::fire() {
    WeaponLauncher* launcher = currentLauncher();
    // When the launcher refuses the shot there is neither flash nor gunfire report.
    if (!launcher || !launcher->shoot()) return;
    if (auto* flash = launcher->getComponent<MuzzleFlash>()) flash->fire();
    Gunfire::report(transform().position());
}

// The bomb goes down with one press and off with the next.
void SoldierController::plantOrTrigger() {
    if (RemoteBomb* planted = RemoteBomb::plantedBy(gameObject())) {
        planted->trigger();
        return;
    }
    if (WeaponLauncher* launcher = currentLauncher()) launcher->shoot();
}

void SoldierController::throwGrenade() {
    if (!grenadeThrower || PlayerPrefs::getInt(StoredKeys::TotalGernades, 0) <= 0) return;
    // Aims at the crosshair's point, then tilts 15 degrees upward for an arc.
    Quaternion lob = Quaternion::lookRotation(aimPoint() - grenadeThrower->transform().position()) *
                     Quaternion::euler(-15.f, 0.f, 0.f);
    grenadeThrower->transform().setRotation(lob);
    if (!grenadeThrower->shoot()) return;
    // Spent only after the launcher has accepted the throw, so a refused one costs nothing.
    Seam<ItemStore>::call(&ItemStore::ConsumeGernades, 1);
}

void SoldierController::useHealthBox() {
    // At full health no box is used up.
    if (!health_ || health_->HP >= health_->HPmax || PlayerPrefs::getInt(StoredKeys::HealthBoxes, 0) <= 0) return;
    Seam<ItemStore>::call(&ItemStore::ConsumeHealthBoxes, 1);
    // With HPmax 100 and a heal of 60, 70 HP becomes 100, not 130.
    health_->HP = std::min(health_->HPmax, health_->HP + healthBoxHeal);
}

void SoldierController::carry(int weaponNumber) {
    if (weaponNumber < 0 || weaponNumber >= int(carried_.size())) return;
    carried_[size_t(weaponNumber)] = true;
}

bool SoldierController::carries(int weaponNumber) const {
    return weaponNumber >= 0 && weaponNumber < int(carried_.size()) && carried_[size_t(weaponNumber)];
}

void SoldierController::selectWeapon(int weaponNumber) {
    // A weapon not carried leaves the current one in hand, so carry() must come first.
    if (!carries(weaponNumber)) return;
    current_ = weaponNumber;
    for (size_t n = 0; n < weapons.size(); ++n)
        if (weapons[n]) weapons[n]->setActive(int(n) == current_);
}

void SoldierController::nextWeapon() {
    // Wraps round the list: of seven weapons with 0 and 2 carried, weapon 2 tries 3 to 6 and then
    // takes 0. The last step returns to the current weapon, so a lone weapon stays selected.
    for (int step = 1; step <= int(carried_.size()); ++step) {
        int candidate = (current_ + step) % int(carried_.size());
        if (carries(candidate)) {
            selectWeapon(candidate);
            return;
        }
    }
}

WeaponLauncher* SoldierController::currentLauncher() const {
    // Null when the list is too short, the entry is unset or the object has no launcher; callers
    // check for it.
    const Ref<GameObject>* held = current_ < int(weapons.size()) ? &weapons[size_t(current_)] : nullptr;
    return held && *held ? (*held)->getComponent<WeaponLauncher>() : nullptr;
}

Vector3 SoldierController::aimPoint() const {
    if (!aimCamera) return transform().position() + transform().forward() * aimReach;
    Vector3 from = aimCamera->position();
    Vector3 along = aimCamera->forward();
    RaycastHit hit;
    // A hit on the soldier's own colliders is passed over in favour of the far point, since the
    // camera looks from behind him.
    if (Physics::raycast(from, along, aimReach, hit) && hit.collider->transform().isChildOf(transform()) == false &&
        &hit.collider->transform() != &transform())
        return hit.point;
    return from + along * aimReach;
}

void SoldierController::pose(const SoldierInput& in) {
    if (!animator) return;
    const bool moving = in.move.sqrMagnitude() > 0.01f;
    animator->setBool("Walking", moving);
    animator->setBool("Running", moving && in.run);
    animator->setBool("Aiming", Time::time() < aimingUntil_);
}
