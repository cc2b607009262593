#include "actors/FireHint.h"

#include "actors/whenTruckDisable.h"
#include "game/Guidance.h"
#include "game/Seam.h"
#include "game/StoredKeys.h"
#include "platform/combat/WeaponLauncher.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {
constexpr int fireHand = 5;
}

void FireHint::start() {
    if (!launcher) launcher = getComponent<WeaponLauncher>();
}

void FireHint::update() {
    if (fired_ || !locked() || PlayerPrefs::getInt(StoredKeys::tutorial, 0) != 0) return;
    holdAircraftStill(*launcher->target());
    requestGuidanceHand(fireHand, 0.f);
    fired_ = true;
}

// Only a target whose end lets the aircraft go: a hold anywhere else would never end.
bool FireHint::locked() const {
    const GameObject* target = launcher ? launcher->target() : nullptr;
    return target && target->getComponent<whenTruckDisable>() && launcher->inSight(*target);
}

void FireHint::holdAircraftStill(const GameObject& target) {
    auto* body = getComponentInParent<Rigidbody>();
    if (!body) return;
    body->setKinematic(true);
    // Nose on the target, so the guns reach it while the aircraft is held.
    body->transform().lookAt(target.transform());
}
