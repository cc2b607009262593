#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>

// The menu's social buttons: links, the way to the level, and its own exit dialog.
class SocailManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> loading;
    engine::Ref<engine::GameObject> exitPanal;

    void more(const std::string& link);
    void privacy(const std::string& link);
    static constexpr int playSequence = 0;

    void gotoLevel();
    void rateUs();
    void showSpinWheel();
    void getUserName();
    void exit();
    void yes();
    void no();
    void quitGame();
    // Bound to the reward-video button; the menu offers no video of its own.
    void showRewardVideo();

    void start() override;
};
