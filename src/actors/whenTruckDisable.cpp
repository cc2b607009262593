#include "actors/whenTruckDisable.h"

#include "game/Guidance.h"
#include "game/PlayerAircraft.h"
#include "game/Seam.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

using namespace engine;

void whenTruckDisable::onDestroy() {
    auto* aircraft = Seam<PlayerAircraft>::target();
    GameObject* flown = aircraft ? aircraft->flownAircraft() : nullptr;
    if (auto* body = flown ? flown->getComponent<Rigidbody>() : nullptr) body->setKinematic(false);
    hideGuidanceHand();
}
