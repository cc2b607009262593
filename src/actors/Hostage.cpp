/*
 * Each frame measures the level distance to the object tagged Player, frees the hostage within
 * freeDistance, then walks it after the soldier down to followDistance. Walking and falling are
 * summed into one controller move.
 */
#include "actors/Hostage.h"

#include "actors/EnemyCounter.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/math/Quaternion.h"
#include "platform/physics/CharacterController.h"

using namespace engine;

void Hostage::start() { controller_ = getComponent<CharacterController>(); }

void Hostage::update() {
    GameObject* soldier = GameObject::findWithTag("Player");
    if (!soldier || !controller_ || Time::timeScale() == 0.f) return;
    Vector3 way = soldier->transform().position() - transform().position();
    way.y = 0.f;
    const float distance = way.magnitude();
    if (!freed_ && distance < freeDistance) {
        // Set once and not cleared here, so the task is counted down only once.
        freed_ = true;
        if (EnemyCounter* counter = countsAsTask ? EnemyCounter::_instance.get() : nullptr) counter->TaskDec();
    }
    Vector3 stride;
    if (freed_ && distance > followDistance) {
        stride = way / distance * speed;
        transform().setRotation(Quaternion::lookRotation(way));
    }
    // The small downward speed keeps the controller pressed to the ground and stops fall speed
    // from piling up.
    verticalSpeed_ = controller_->isGrounded() ? -1.f : verticalSpeed_ - gravity * Time::deltaTime();
    controller_->move((stride + Vector3{0.f, verticalSpeed_, 0.f}) * Time::deltaTime());
    if (animator) animator->setBool("Walking", stride.sqrMagnitude() > 0.f);
}
