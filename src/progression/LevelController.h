#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/widgets/ScrollSnap.h"

#include <vector>

// The shooter's level select: the levels the chosen difficulty has opened, on a
// carousel; choosing one stores its number, moves on to weapon selection and hands out
// the level's weapon.
class LevelController : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> LevelButtons;
    std::vector<engine::Ref<engine::GameObject>> LockImages;
    // The chosen difficulty's unlock counter, limited to MaxLevel after each refresh.
    int levelID = 0;
    int MaxLevel = 0;
    engine::Ref<engine::ScrollSnap> _HorizontalScrollSnap;
    engine::Ref<engine::GameObject> LevelSelecPanel;
    engine::Ref<engine::GameObject> GameDifficultyPanel;
    engine::Ref<engine::GameObject> WeaponSelectionPanel;

    void LevelIndex(int level);
    void Loadlevel();
    void BackButton();
    void showlock();

    void awake() override;
    void start() override;
    void update() override;

private:
    void refresh();
    void firstVisit();
    void setStartingPage();
};
