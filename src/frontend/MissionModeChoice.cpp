/*
 * Closes the mode panel and passes control to the flight, foot or menu branch.
 */
#include "frontend/MissionModeChoice.h"

#include "game/SceneSwitches.h"
#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

// A tutorial value of 0, which a missing key also gives, skips the choice; otherwise the panel
// stays open for it.
void MissionModeChoice::PlayChosen() {
    if (PlayerPrefs::getInt(StoredKeys::tutorial, 0) == 0) FlightMissions();
}

void MissionModeChoice::FlightMissions() {
    setShown(ModePanel, false);
    if (social) social->gotoLevel();
}

void MissionModeChoice::FootMissions() {
    setShown(ModePanel, false);
    setShown(DifficultyPanel, true);
}

void MissionModeChoice::BackToMenu() {
    setShown(ModePanel, false);
    setShown(MenuPanel, true);
}
