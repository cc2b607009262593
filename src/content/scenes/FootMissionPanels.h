#pragma once

#include "frontend/MissionModeChoice.h"
#include "frontend/SocailManager.h"
#include "platform/core/GameObject.h"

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

// Puts the weapon selection between the level select and the loading screen.
void placeWeaponSelection(const FootMissionPanels& panels, engine::GameObject& weaponSelection);

} // namespace content
