#pragma once

#include "frontend/SocailManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// The main menu's second panel: flight missions lead to the hangar, missions on foot to
// the shooter's difficulty panel. A player still in the first-run guidance goes
// straight to the hangar, where the guidance leads on.
class MissionModeChoice : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> MenuPanel, ModePanel, DifficultyPanel;
    engine::Ref<SocailManager> social;

    // Bound to Play after the menu has opened this panel.
    void PlayChosen();
    void FlightMissions();
    void FootMissions();
    void BackToMenu();
};
