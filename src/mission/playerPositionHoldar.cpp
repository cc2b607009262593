/*
 * Sets up a shooter level in two stages. On waking it moves the scene's ActiveTruck to the start
 * for PlayerCurrentPosIndex, opens the level's content and writes the totals into the shared
 * EnemyCounter; the stored weapon index then picks the player object that becomes ActiveTruck. On
 * start the stored level number replaces PlayerCurrentPosIndex, and the counter's remaining
 * numbers are filled from its totals.
 */
#include "mission/playerPositionHoldar.h"

#include "actors/EnemyCounter.h"
#include "game/ItemStore.h"
#include "game/ListEntry.h"
#include "game/Seam.h"
#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"

#include <array>

using namespace engine;

namespace {
struct LevelTotals {
    int enemies;
    int tasks;
};

// Enemies and tasks of shooter levels 1 to 10.
constexpr std::array<LevelTotals, 10> levelTotals = {{
    {3, 1}, {4, 1}, {5, 1}, {4, 2}, {6, 2}, {7, 2}, {8, 2}, {8, 2}, {8, 2}, {10, 2},
}};
constexpr int starterGernades = 2;
constexpr int starterHealthBoxes = 1;

// Once per install, the first level hands out grenades and a health box.
void handOutStarterKit() {
    if (PlayerPrefs::getInt(StoredKeys::PlayerLevel1Once, 0) != 0) return;
    // Stored before the purchases, so a later call returns above.
    PlayerPrefs::setInt(StoredKeys::PlayerLevel1Once, 1);
    Seam<ItemStore>::call(&ItemStore::PurchaseGernades, starterGernades);
    Seam<ItemStore>::call(&ItemStore::PurchaseHealthBoxes, starterHealthBoxes);
}
} // namespace

// The placement runs with the scene's level number, before the player object is chosen.
void playerPositionHoldar::awake() {
    placeForLevel(PlayerCurrentPosIndex);
    choosePlayer();
}

void playerPositionHoldar::start() {
    PlayerCurrentPosIndex = PlayerPrefs::getInt(StoredKeys::LevelNumber, 0);
    // Relies on awake having written the totals first; copied earlier, the remaining numbers would
    // miss this level's values.
    if (EnemyCounter* counter = EnemyCounter::_instance.get()) {
        counter->EnemiesLeft = counter->TotalEnemies;
        counter->TaskLeft = counter->TaskTotal;
    }
}

void playerPositionHoldar::placeForLevel(int levelNumber) {
    // Level 1 reads row 0, 3 enemies and 1 task; level 10 reads row 9. Level 0 or 11 returns here
    // with nothing changed.
    const int index = levelNumber - 1;
    if (index < 0 || index >= static_cast<int>(levelTotals.size())) return;
    if (const Ref<Transform>* start = entryAt(PlayerPositions, index); start && *start && ActiveTruck) {
        ActiveTruck->transform().setPosition((*start)->position());
        ActiveTruck->transform().setEulerAngles((*start)->eulerAngles());
    }
    if (const Ref<GameObject>* content = entryAt(LevelScontent, index); content && *content)
        (*content)->setActive(true);
    if (EnemyCounter* counter = EnemyCounter::_instance.get()) {
        counter->TotalEnemies = levelTotals[static_cast<size_t>(index)].enemies;
        counter->TaskTotal = levelTotals[static_cast<size_t>(index)].tasks;
    }
    if (levelNumber == 1) handOutStarterKit();
}

// The last player object is never switched.
void playerPositionHoldar::choosePlayer() {
    const int chosen = PlayerPrefs::getInt(StoredKeys::SlectedWeaponIndex, 0);
    // With four entries i runs from 0 to 2, so a stored index of 3 switches those three off and
    // leaves ActiveTruck as it was.
    for (int i = 0; i + 1 < static_cast<int>(Players.size()); ++i) {
        GameObject* candidate = Players[static_cast<size_t>(i)].get();
        if (!candidate) continue;
        candidate->setActive(i == chosen);
        if (i == chosen) ActiveTruck = candidate;
    }
}
