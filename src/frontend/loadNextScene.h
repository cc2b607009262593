#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// Menu buttons that change scene, and the daily-reward panel.
class loadNextScene : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> DailyRewardPanel;

    void PlayBtnClick();
    void BackBtnClick();
    void ShowDailyRewardPanel();
    // Bound to the achievements button; the game has no achievements to show.
    void RevealAchievement(int index);
};
