#pragma once

#include "platform/anim/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/widgets/ScrollSnap.h"

#include <array>
#include <string>
#include <vector>

// Level selection: which levels are open, their stars, and the start of the chosen one.
class LevelLockManager : public engine::Behaviour {
public:
    engine::Ref<engine::ScrollSnap> scrollSnap;
    // Levels two to ten; each carries a button and, as its first child, a lock overlay.
    std::vector<engine::Ref<engine::GameObject>> buttons;
    // Per level: one child per star slot, whose first child is the earned-star image.
    std::vector<engine::Ref<engine::GameObject>> stars;
    std::vector<std::string> levelNames;  // star keys, the same list as the level controller's
    std::vector<engine::Ref<engine::Animator>> animDoTween;
    engine::Ref<engine::GameObject> loading;      // into the level scene
    engine::Ref<engine::GameObject> backLoading;  // back to the hangar
    bool test = false;                            // development: wipe every star at opening

    int level = 0;
    int levelTwo = 0, levelThree = 0, levelFour = 0, levelFive = 0, levelSix = 0, levelSeven = 0, levelEight = 0,
        levelNine = 0, levelTen = 0;
    std::array<int, 9> levelLocks{};

    void startLevel(int levelNumber);
    void backToMain();
    void backToShop();
    void unlockLevels(int number);
    void getAllLevelPrefs();
    void setAllLevelPrefs();
    void lockUnlock();
    void CalculateStars();
    void playSelectedTween();

    void awake() override;
    void start() override;

private:
    // The nine flags as read, in level order.
    std::array<int*, 9> readFlags();
    void takeLockOverlays();
    void unlockButton(int i);

    // Each button's first child as the screen opened: a later refresh must not take the next child.
    std::vector<engine::Ref<engine::GameObject>> lockOverlays;
};
