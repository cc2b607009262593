#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

#include <array>
#include <vector>

// The fortune wheel: a spin costs `TurnCost` cash and pays the prize of the sector it stops on.
class FortuneWheelManager : public engine::Behaviour {
public:
    static constexpr int sectorCount = 12;
    static constexpr float spinSeconds = 4.f;

    std::vector<int> allRewards;  // entry k - 1 for the sector at k times 30 degrees
    std::vector<engine::Ref<engine::Text>> allTest;  // prize labels, parallel to allRewards
    engine::Ref<engine::GameObject> Circle;          // the disc, turned about z
    engine::Ref<engine::Button> TurnButton;
    engine::Ref<engine::GameObject> watchVideo;
    engine::Ref<engine::GameObject> notEnoughCoins;
    int TurnCost = 300;
    engine::Ref<engine::Text> CoinsDeltaText;
    engine::Ref<engine::Text> CurrentCoinsText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::GameObject> youGotPanel;
    engine::Ref<engine::Text> youGot;

    int CurrentCoinsAmount = 1000;
    int PreviousCoinsAmount = 0;
    bool _isStarted = false;
    std::array<float, sectorCount> _sectorsAngles{};
    float _finalAngle = 0.f;
    float _startAngle = 0.f;  // where the disc rests after a spin
    float _currentLerpRotationTime = 0.f;

    void TurnWheel();
    void setRewardPrize();
    void GiveAwardByAngle();
    void RewardCoins(int awardCoins);
    engine::Sequence HideCoinsDelta();
    engine::Sequence UpdateCoinsAmount();

    void onEnable() override;
    void update() override;

private:
    void showSpinOrVideo();
    void advanceSpin();
    void finishSpin();
    void turnDisc() const;
    void showDelta(const std::string& text);
};
