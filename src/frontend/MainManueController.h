#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>

// The main menu's panels, buttons and exit dialog.
class MainManueController : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> CurrentPanel, NextPanel;
    engine::Ref<engine::GameObject> SettingPanel, StorePanel, Exitpanel;
    std::string MoreGamesURL, RateUSURL, PrivacyPolicyURL;

    void PlayButtonClick();
    void MoreGamesBtnClick();
    void RateUsBtnClick();
    void PrivacyBtnClick();
    // Bound to the share button; sharing has no target on this platform.
    void ShareBtnClick();
    void SettingBtnClick();
    void StoreBtnClick();
    void QuitBtnClick();
    void YesExit();
    void NoExit();

    void start() override;
    void update() override;

private:
    static void openWhenOnline(const std::string& url);
};
