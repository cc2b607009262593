/*
 * On destruction, releases the flown aircraft from the fire hint if there is one, and hides the
 * guidance hand either way.
 */
#include "actors/whenTruckDisable.h"

#include "actors/FireHint.h"
#include "game/Guidance.h"
#include "game/PlayerAircraft.h"
#include "game/Seam.h"

void whenTruckDisable::onDestroy() {
    auto* aircraft = Seam<PlayerAircraft>::target();
    if (engine::GameObject* flown = aircraft ? aircraft->flownAircraft() : nullptr) FireHint::release(*flown);
    hideGuidanceHand();
}
