#include "progression/LevelController.h"

#include "game/SceneSwitches.h"
#include "game/StoredKeys.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"

#include <array>
#include <string>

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

void setInteractable(const Ref<GameObject>& button, bool interactable) {
    if (!button) return;
    if (auto* control = button->getComponent<Button>()) control->interactable = interactable;
}

template <class List>
const Ref<GameObject>& entry(const List& list, size_t i) {
    static const Ref<GameObject> none;
    return i < list.size() ? list[i] : none;
}

} // namespace

void LevelController::awake() {
    refresh();
    setStartingPage();
}

void LevelController::start() {
    if (PlayerPrefs::getInt(StoredKeys::DontRepeate, 0) == 0) firstVisit();
    setStartingPage();
}

void LevelController::update() { refresh(); }

// Every difficulty opens its first level on the first visit, once.
void LevelController::firstVisit() {
    Log::info("Code lin Start");
    PlayerPrefs::setInt(StoredKeys::DontRepeate, 1);
    for (std::string_view counter : StoredKeys::unlockCounters) PlayerPrefs::setInt(counter, 1);
    Log::info("DontRepeate=" + std::to_string(PlayerPrefs::getInt(StoredKeys::DontRepeate, 0)));
}

// Per frame, so a changed difficulty or counter shows while the panel is open.
void LevelController::refresh() {
    for (size_t difficulty = 0; difficulty < StoredKeys::unlockCounters.size(); ++difficulty) {
        if (PlayerPrefs::getInt(StoredKeys::Difficulty, 0) != int(difficulty)) continue;
        levelID = PlayerPrefs::getInt(StoredKeys::unlockCounters[difficulty], 0);
        showlock();
        Log::info("case==" + std::to_string(difficulty + 1));
    }
}

// A page before the first (the first visit's -1) is the carousel's to clamp.
void LevelController::setStartingPage() {
    if (_HorizontalScrollSnap) _HorizontalScrollSnap->startingScreen = levelID - 1;
}

void LevelController::showlock() {
    for (size_t i = 0; i < LevelButtons.size(); ++i) {
        const Ref<GameObject>& button = LevelButtons[i];
        const Ref<GameObject>& lock = entry(LockImages, i);
        if (int(i) >= levelID) {
            setShown(lock, true);
            setInteractable(button, false);
        } else {
            Log::info("code run time==" + std::to_string(i));
            setShown(button, true);
            setInteractable(button, true);
            setShown(lock, false);
        }
    }
    if (MaxLevel < levelID) levelID = MaxLevel;
}

// The weapon is handed out before the weapon selection opens, so that it opens on the
// weapon as owned and equipped and never offers it for sale again.
void LevelController::LevelIndex(int level) {
    PlayerPrefs::setInt(StoredKeys::LevelNumber, level);
    const int chosen = PlayerPrefs::getInt(StoredKeys::LevelNumber, 0);
    for (const Handout& handout : handouts)
        if (handout.level == chosen) handOut(handout);
    Loadlevel();
}

void LevelController::Loadlevel() {
    setShown(WeaponSelectionPanel, true);
    setShown(LevelSelecPanel, false);
}

void LevelController::BackButton() {
    setShown(LevelSelecPanel, false);
    setShown(GameDifficultyPanel, true);
}
