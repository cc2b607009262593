#pragma once

#include "platform/core/GameObject.h"

// The shooter's weapon store as a menu panel: the weapons turning one at a time, their
// stats, buy with a confirmation, equip, and the consumables behind a button.
namespace content::WeaponStorePanel {

// Hidden under canvas (its Store on the returned object): back shows previous, equip shows
// next. The scene needs a StoreController and a shortage panel (buildShortagePanel) for
// the coins.
engine::GameObject& build(engine::GameObject& canvas, engine::GameObject& previous, engine::GameObject& next);

// The coin-shortage panel with its video offers, one per scene, above the store panels.
engine::GameObject& buildShortagePanel(engine::GameObject& canvas);

} // namespace content::WeaponStorePanel
