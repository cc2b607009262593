#pragma once

#include "platform/core/GameObject.h"

class StoreController;

// The shooter's weapon store as a menu panel: the weapons turning one at a time, their
// stats, buy with a confirmation, equip, and the consumables behind a button.
namespace content::WeaponStorePanel {

// Hidden under canvas (its Store on the returned object): back shows previous, equip shows
// next; coins is the scene's StoreController. The scene needs a shortage panel
// (buildShortagePanel) for the coins.
engine::GameObject& build(engine::GameObject& canvas, StoreController& coins, engine::GameObject& previous,
                          engine::GameObject& next);

// The coin-shortage panel with its video offers, one per scene, above the store panels.
engine::GameObject& buildShortagePanel(engine::GameObject& canvas);

} // namespace content::WeaponStorePanel
