#include "progression/LevelController.h"

#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"

#include <array>

using namespace engine;

namespace {

struct Handout {
    int level;
    int weapon;
    bool equipWhenOwned;
};

// Levels 3 to 8 each hand out one weapon.
constexpr std::array<Handout, 6> handouts = {{
    {3, 2, true}, {4, 3, true}, {5, 4, true}, {6, 5, false}, {7, 6, false}, {8, 7, false},
}};

void handOut(const Handout& handout) {
    const std::string owned = StoredKeys::weaponKey(handout.weapon);
    if (PlayerPrefs::getInt(owned, 0) == 1) {
        if (handout.equipWhenOwned) PlayerPrefs::setInt(StoredKeys::SlectedWeaponIndex, handout.weapon);
        return;
    }
    PlayerPrefs::setInt(owned, 1);
    PlayerPrefs::setInt(StoredKeys::SlectedWeaponIndex, handout.weapon);
}

} // namespace

void LevelController::LevelIndex(int level) {
    PlayerPrefs::setInt(StoredKeys::LevelNumber, level);
    Loadlevel();
    const int chosen = PlayerPrefs::getInt(StoredKeys::LevelNumber, 0);
    for (const Handout& handout : handouts)
        if (handout.level == chosen) handOut(handout);
}

void LevelController::Loadlevel() {
    if (WeaponSelectionPanel) WeaponSelectionPanel->setActive(true);
    if (LevelSelecPanel) LevelSelecPanel->setActive(false);
}
