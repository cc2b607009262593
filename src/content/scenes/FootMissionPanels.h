#pragma once

#include "frontend/MissionModeChoice.h"
#include "frontend/SocailManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "progression/Store.h"

namespace content {

// The main menu's way into the missions on foot, all hidden until the mode panel opens:
// the mode panel (flight missions or missions on foot), the difficulty panel, the level
// select and the loading screen into the shooter scene.
struct FootMissionPanels {
    MissionModeChoice& choice;
    engine::GameObject& modePanel;
    engine::GameObject& levelSelect;
    engine::GameObject& loading;
};

FootMissionPanels buildFootMissionPanels(engine::GameObject& canvas, engine::GameObject& mainPanel,
                                         SocailManager& social);

// Puts the weapon store between the level select and the loading screen: a chosen
// mission opens it with the way back to the level select and equip leading into the
// mission. Opened from the menu's Store button it leads back to the menu both ways.
void placeWeaponSelection(const FootMissionPanels& panels, Store& store, engine::Button& storeButton,
                          engine::GameObject& mainPanel);

} // namespace content
