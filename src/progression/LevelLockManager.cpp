/*
 * Opens the level selection from stored flags and star counts. Each unlock flag passes through
 * three stages: getAllLevelPrefs reads it into a named field, setAllLevelPrefs copies the fields
 * into levelLocks, and lockUnlock applies those to the buttons. Opening runs the first stage in
 * awake and the other two in start; unlockLevels repeats all three after storing a new flag. Index
 * 0 of buttons and of levelLocks is level two, since level one has no flag here.
 */
#include "progression/LevelLockManager.h"

#include "mission/PlayerPositionManager.h"
#include "game/Guidance.h"
#include "game/StoredKeys.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "game/SceneSwitches.h"

using namespace engine;

namespace {
constexpr int levelHand = 2;
constexpr float handDelay = 0.5f;
} // namespace

// The overlays are collected before start can destroy any of them, and the test wipe comes before
// CalculateStars reads the same keys.
void LevelLockManager::awake() {
    takeLockOverlays();
    if (test)
        for (const std::string& key : levelNames) PlayerPrefs::setInt(key, 0);
    level = PlayerPrefs::getInt(StoredKeys::level, 0);
    playSelectedTween();
    getAllLevelPrefs();
    CalculateStars();
}

void LevelLockManager::start() {
    setAllLevelPrefs();
    lockUnlock();
    if (PlayerPrefs::getInt(StoredKeys::tutorial, 0) != 1) requestGuidanceHand(levelHand, handDelay);
}

void LevelLockManager::playSelectedTween() {
    // Set during awake because the pager reads its starting page when it starts.
    scrollSnap->startingScreen = level;
    // A stored page outside the levels has no button to animate.
    if (level >= 0 && size_t(level) < animDoTween.size() && animDoTween[size_t(level)])
        animDoTween[size_t(level)]->setEnabled(true);
}

// Gives the reading and the copying stage the same field order, which must match
// StoredKeys::unlockFlags.
std::array<int*, 9> LevelLockManager::readFlags() {
    return {&levelTwo, &levelThree, &levelFour, &levelFive, &levelSix, &levelSeven, &levelEight, &levelNine, &levelTen};
}

void LevelLockManager::getAllLevelPrefs() {
    const std::array<int*, 9> flags = readFlags();
    for (size_t i = 0; i < flags.size(); ++i) *flags[i] = PlayerPrefs::getInt(StoredKeys::unlockFlags[i], 0);
}

void LevelLockManager::setAllLevelPrefs() {
    const std::array<int*, 9> flags = readFlags();
    for (size_t i = 0; i < flags.size(); ++i) levelLocks[i] = *flags[i];
}

// Entry i of levelLocks belongs to button i. A zero flag only disables the button and leaves its
// overlay in place.
void LevelLockManager::lockUnlock() {
    for (size_t i = 0; i < levelLocks.size() && i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        if (levelLocks[i] != 0) {
            unlockButton(int(i));
        } else if (auto* button = buttons[i]->getComponent<Button>()) {
            button->interactable = false;
        }
    }
}

void LevelLockManager::takeLockOverlays() {
    for (const Ref<GameObject>& button : buttons) {
        const bool hasOverlay = button && button->transform().childCount() > 0;
        // A button without an overlay still gets an empty entry, so that positions here keep
        // matching those in buttons.
        lockOverlays.emplace_back(hasOverlay ? &button->transform().getChild(0).gameObject() : nullptr);
    }
}

// The overlay goes for good; the button works from now on.
void LevelLockManager::unlockButton(int i) {
    if (size_t(i) < lockOverlays.size() && lockOverlays[size_t(i)]) destroy(*lockOverlays[size_t(i)]);
    if (auto* control = buttons[size_t(i)]->getComponent<Button>()) control->interactable = true;
}

// Turns on the first earned slots: a count of 2 with three slots lights slots 0 and 1. It never
// turns a star off.
void LevelLockManager::CalculateStars() {
    for (size_t i = 0; i < levelNames.size() && i < stars.size(); ++i) {
        if (!stars[i]) continue;
        const Transform& holder = stars[i]->transform();
        const int earned = PlayerPrefs::getInt(levelNames[i], 0);
        // A count above the slots there are shows every slot.
        for (int s = 0; s < earned && s < holder.childCount(); ++s) {
            const Transform& slot = holder.getChild(s);
            if (slot.childCount() > 0) slot.getChild(0).gameObject().setActive(true);
        }
    }
}

void LevelLockManager::startLevel(int levelNumber) {
    PlayerPositionManager::currentLevel = levelNumber;
    hideGuidanceHand();
    setShown(loading, true);
}

void LevelLockManager::backToMain() { SceneManager::loadScene("startMenu"); }

void LevelLockManager::backToShop() { setShown(backLoading, true); }

// Takes the number of the level before the one to open: 1 opens level two. When that level has no
// flag, nothing is stored and the refresh shows the old state.
void LevelLockManager::unlockLevels(int number) {
    const std::string_view flag = StoredKeys::unlockFlagForLevel(number + 1);
    if (!flag.empty()) PlayerPrefs::setInt(flag, 1);
    // The buttons follow without reopening the screen.
    invoke(&LevelLockManager::getAllLevelPrefs, 0.2f);
    // The rising delays keep the stages in order; applied earlier, levelLocks would still hold the
    // old flags.
    invoke(&LevelLockManager::setAllLevelPrefs, 0.3f);
    invoke(&LevelLockManager::lockUnlock, 0.4f);
}
