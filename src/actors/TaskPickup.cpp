/*
 * Spins a pickup until the player touches it, then hands over its weapon, if it has one, hides it
 * and may count a task done.
 */
#include "actors/TaskPickup.h"

#include "actors/EnemyCounter.h"
#include "actors/SoldierController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

// It turns slowly so that it catches the eye.
void TaskPickup::update() {
    transform().setRotation(transform().rotation() * Quaternion::euler(0.f, spinDegreesPerSecond * Time::deltaTime(), 0.f));
}

void TaskPickup::onTriggerEnter(Collider& other) {
    Rigidbody* body = other.attachedRigidbody();
    // A touch by a child collider resolves to the object holding the rigidbody, where the tag and
    // the controller are looked for.
    GameObject& toucher = body ? body->gameObject() : other.gameObject();
    if (!toucher.compareTag("Player")) return;
    if (auto* soldier = toucher.getComponent<SoldierController>(); soldier && weaponNumber >= 0) {
        // Must precede selectWeapon(), which ignores weapons not carried.
        soldier->carry(weaponNumber);
        soldier->selectWeapon(weaponNumber);
    }
    gameObject().setActive(false);
    if (!countsAsTask) return;
    if (EnemyCounter* counter = EnemyCounter::_instance.get()) counter->TaskDec();
}
