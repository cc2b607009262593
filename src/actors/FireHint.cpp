#include "actors/FireHint.h"

#include "actors/PlayerManager.h"
#include "actors/whenTruckDisable.h"
#include "game/Guidance.h"
#include "game/StoredKeys.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
constexpr int fireHand = 5;
} // namespace

void FireHint::start() {
    if (!launcher) launcher = getComponent<WeaponLauncher>();
}

void FireHint::update() {
    auto* body = getComponentInParent<Rigidbody>();
    if (!body) return;
    if (holding_) {
        if (heldOn_) aimAt(*heldOn_, *body);
        return;
    }
    if (fired_ || PlayerPrefs::getInt(StoredKeys::tutorial, 0) != 0 || !lockedOnReleasingTarget()) return;
    hold(*body);
    requestGuidanceHand(fireHand, 0.f);
}

// Only a target whose end lets the aircraft go: a hold anywhere else would last to the end of the level.
bool FireHint::lockedOnReleasingTarget() const {
    const GameObject* target = launcher ? launcher->target() : nullptr;
    return target && getComponentInParent<PlayerManager>() && target->getComponent<whenTruckDisable>() &&
           launcher->inSight(*target);
}

void FireHint::hold(Rigidbody& body) {
    fired_ = holding_ = true;
    heldOn_ = launcher->target();
    heldSpeed_ = body.velocity().magnitude();
    body.setKinematic(true);
}

// The held aircraft cannot be steered, so the hint keeps its guns on the target.
void FireHint::aimAt(const GameObject& target, Rigidbody& body) const {
    const Vector3 toTarget = target.transform().position() - body.position();
    if (toTarget.sqrMagnitude() <= 0.f) return;
    const Quaternion wanted = Quaternion::lookRotation(toTarget);
    body.moveRotation(Quaternion::rotateTowards(body.rotation(), wanted, aimDegreesPerSecond * Time::deltaTime()));
}

void FireHint::release(GameObject& aircraft) {
    auto* body = aircraft.getComponent<Rigidbody>();
    if (!body) return;
    body->setKinematic(false);
    for (FireHint* hint : aircraft.getComponentsInChildren<FireHint>(true))
        if (hint->holding_) hint->letGo(*body);
}

// Out of kinematic a body keeps the speed it was last moved at, nothing while held: the flight's
// own speed comes back, or the aircraft would stall where it hung.
void FireHint::letGo(Rigidbody& body) {
    holding_ = false;
    heldOn_ = nullptr;
    body.setVelocity(body.rotation() * Vector3::forward() * heldSpeed_);
    body.setAngularVelocity(Vector3::zero());
}
