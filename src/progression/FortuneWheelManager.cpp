/*
 * Runs a prize wheel on the stored cash. TurnWheel charges the cost and picks a target angle;
 * update then turns the disc a step per frame until finishSpin fixes the rest angle and pays the
 * prize that GiveAwardByAngle derives from it. The stored cash is the authority: update reloads
 * CurrentCoinsAmount from it, so a change to that field lasts only if it is also written to
 * PlayerPrefs. PreviousCoinsAmount holds the amount from which the counting display starts.
 */
#include "progression/FortuneWheelManager.h"

#include "game/StoredKeys.h"
#include "platform/core/Random.h"
#include "platform/core/math/Mathf.h"
#include "platform/core/math/SaturatingAdd.h"
#include "platform/core/math/Quaternion.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/FloatText.h"
#include "game/SceneSwitches.h"

#include <cmath>
#include <string>

using namespace engine;

namespace {
int storedCash() { return PlayerPrefs::getInt(StoredKeys::PLAYER_CASH, 0); }

// Twelve sectors of 30 degrees fill the circle, so this and sectorCount have to change together.
constexpr float sectorDegrees = 30.f;
constexpr float fullTurnsDegrees = 12.f * 360.f;

// Zero speed at both ends of the spin.
float easeInOut(float t) { return t * t * t * (t * (6.f * t - 15.f) + 10.f); }
} // namespace

void FortuneWheelManager::onEnable() {
    setRewardPrize();
    CurrentCoinsAmount = storedCash();
    setLabel(coinText, std::to_string(CurrentCoinsAmount));
    // With both amounts equal, the display has nothing to count when the wheel opens.
    PreviousCoinsAmount = CurrentCoinsAmount;
    setLabel(CurrentCoinsText, std::to_string(CurrentCoinsAmount));
}

void FortuneWheelManager::setRewardPrize() {
    for (size_t i = 0; i < allTest.size() && i < allRewards.size(); ++i)
        setLabel(allTest[i], std::to_string(allRewards[i]));
}

void FortuneWheelManager::TurnWheel() {
    // Cash equal to the cost is refused too.
    if (CurrentCoinsAmount <= TurnCost) {
        setShown(notEnoughCoins, true);
        return;
    }
    _currentLerpRotationTime = 0.f;
    for (int k = 0; k < sectorCount; ++k) _sectorsAngles[size_t(k)] = sectorDegrees * float(k + 1);
    const float picked = _sectorsAngles[size_t(Random::range(0, sectorCount - 1))];
    _isStarted = true;
    PreviousCoinsAmount = CurrentCoinsAmount;
    CurrentCoinsAmount -= TurnCost;
    // Twelve whole turns come on top of the pick: 90 gives 4320 + 90 = 4410, which is 90 again at
    // rest.
    _finalAngle = picked + fullTurnsDegrees;
    showDelta("-" + std::to_string(TurnCost));
    startCoroutine(HideCoinsDelta());
    startCoroutine(UpdateCoinsAmount());
    // Without this write the next update would reload the old cash and undo the charge.
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, CurrentCoinsAmount);
}

void FortuneWheelManager::update() {
    CurrentCoinsAmount = storedCash();
    showSpinOrVideo();
    if (!_isStarted) return;
    advanceSpin();
    setLabel(coinText, std::to_string(storedCash()));
}

void FortuneWheelManager::showSpinOrVideo() {
    // Uses the cash just reloaded by update, so the button and the video offer swap as soon as the
    // stored amount crosses the cost.
    const bool canPay = CurrentCoinsAmount >= TurnCost;
    if (TurnButton) {
        TurnButton->gameObject().setActive(canPay);
        TurnButton->interactable = !_isStarted && canPay;
    }
    setShown(watchVideo, !canPay);
}

void FortuneWheelManager::advanceSpin() {
    _currentLerpRotationTime += Time::deltaTime();
    // finishSpin clamps the time before the disc is turned, so the last step eases to exactly 1
    // and lands on _finalAngle.
    if (_currentLerpRotationTime > spinSeconds) finishSpin();
    turnDisc();
}

void FortuneWheelManager::finishSpin() {
    _currentLerpRotationTime = spinSeconds;
    _isStarted = false;
    // Must precede the award, which reads it: 4410 becomes 90. The next spin also starts from this
    // angle.
    _startAngle = std::fmod(_finalAngle, 360.f);
    GiveAwardByAngle();
    startCoroutine(HideCoinsDelta());
}

void FortuneWheelManager::turnDisc() const {
    if (!Circle) return;
    const float eased = easeInOut(_currentLerpRotationTime / spinSeconds);
    Circle->transform().setRotation(Quaternion::euler(0.f, 0.f, _startAngle + (_finalAngle - _startAngle) * eased));
}

// Turns the rest angle back into a list position: 90 is sector 3 and pays entry 2, while 0 is the
// 360-degree sector and pays entry 11. An entry beyond allRewards pays 0.
void FortuneWheelManager::GiveAwardByAngle() {
    const int restAngle = int(_startAngle);
    // The sector at 360 degrees rests at 0; off-sector angles pay the first prize.
    int entry = 0;
    if (restAngle % int(sectorDegrees) == 0) {
        const int sector = restAngle / int(sectorDegrees);
        entry = sector == 0 ? sectorCount - 1 : sector - 1;
    }
    RewardCoins(size_t(entry) < allRewards.size() ? allRewards[size_t(entry)] : 0);
}

void FortuneWheelManager::RewardCoins(int awardCoins) {
    CurrentCoinsAmount = saturatingAdd(CurrentCoinsAmount, awardCoins);
    showDelta("+" + std::to_string(awardCoins));
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, saturatingAdd(storedCash(), awardCoins));
    startCoroutine(UpdateCoinsAmount());
    setLabel(coinText, std::to_string(storedCash()));
    setLabel(youGot, std::to_string(awardCoins));
    setShown(youGotPanel, true);
}

void FortuneWheelManager::showDelta(const std::string& text) {
    if (!CoinsDeltaText) return;
    CoinsDeltaText->text = text;
    CoinsDeltaText->gameObject().setActive(true);
}

Sequence FortuneWheelManager::HideCoinsDelta() {
    co_await seconds(1.f);
    CoinsDeltaText->gameObject().setActive(false);
}

// Counts the cash display from the old amount to the new one over half a second.
Sequence FortuneWheelManager::UpdateCoinsAmount() {
    float elapsed = 0.f;
    while (elapsed < 0.5f) {
        // Counting from 1000 to 700, the label reads 850 after a quarter of a second.
        const float shown = std::floor(
            Mathf::lerp(float(PreviousCoinsAmount), float(CurrentCoinsAmount), elapsed * 2.f));
        setLabel(CurrentCoinsText, floatText(shown));
        // The step of the frame the pass ran in, before waiting for that frame's end.
        elapsed += Time::deltaTime();
        co_await endOfFrame();
    }
    // The next count starts here, and the exact integer replaces the value rounded through float.
    PreviousCoinsAmount = CurrentCoinsAmount;
    setLabel(CurrentCoinsText, std::to_string(CurrentCoinsAmount));
}
