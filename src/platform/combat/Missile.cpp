/*
 * Turns a homing shot toward its target and, when it goes off, damages each object in the blast.
 * The base class calls steer before moving the shot; steer may explode it there and then, without
 * having touched anything.
 */
#include "platform/combat/Missile.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <vector>

namespace engine {

void Missile::steer(float dt) {
    GameObject* aim = target.get();
    if (!aim || !aim->activeInHierarchy()) return;
    Vector3 toTarget = aim->transform().position() - transform().position();
    if (toTarget.magnitude() <= fuseDistance) {
        explode(transform().position(), nullptr);
        return;
    }
    Quaternion wanted = Quaternion::lookRotation(toTarget);
    // The turn is capped per step: at 90 degrees per second and a 0.02 s step, at most 1.8
    // degrees.
    transform().setRotation(Quaternion::rotateTowards(transform().rotation(), wanted, turnSpeed * dt));
}

// Every object in the blast takes the damage once, however many colliders it has.
void Missile::detonate(Vector3 point, GameObject* /*struck*/) {
    // Objects are gathered before any is damaged, so no ApplyDamage handler runs while the overlap
    // result is being read.
    std::vector<GameObject*> hurt;
    for (Collider* collider : Physics::overlapSphere(point, blastRadius)) {
        GameObject* object = &damageTarget(*collider);
        if (std::find(hurt.begin(), hurt.end(), object) != hurt.end() || !canHurt(*object)) continue;
        hurt.push_back(object);
    }
    for (GameObject* object : hurt) sendDamage(*object);
}

} // namespace engine
