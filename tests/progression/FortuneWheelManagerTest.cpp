/*
 * Runs the prize wheel through whole spins, from the affordability check to the payout. open()
 * stores the cash first, then builds the wheel with twelve prizes of 100 to 1200 and the gate that
 * decides whether the spin panel opens. TurnWheel() takes 300 and picks _finalAngle at once; game
 * time then turns the disc, pays the prize after about four seconds and leaves the rest angle in
 * _startAngle for the next spin. pickedEntry() has to be read while that spin is the current one.
 */
#include "game/StoredKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "progression/FortuneWheelManager.h"
#include "progression/ROTATEWHEELIFCOINS.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>

using namespace engine;

namespace {

class FortuneWheelTest : public testing::Test {
protected:
    void open(int cash) {
        PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, cash);
        engine.openEmptyScene();
        // Construction is held open so that the wheel and the gate have their references filled in
        // before they start; the tick at the end runs their first frame.
        engine.beginConstruction();
        wheel = &GameObject::create("wheel").addComponent<FortuneWheelManager>();
        for (int i = 0; i < 12; ++i) {
            wheel->allRewards.push_back(100 * (i + 1));
            wheel->allTest.push_back(&GameObject::create("prize").addComponent<Text>());
        }
        wheel->Circle = &GameObject::create("disc");
        wheel->TurnButton = &GameObject::create("spin").addComponent<Button>();
        wheel->watchVideo = part("video");
        wheel->notEnoughCoins = part("not enough");
        wheel->youGotPanel = part("you got");
        wheel->CoinsDeltaText = label("delta");
        wheel->CoinsDeltaText->gameObject().setActive(false);
        wheel->CurrentCoinsText = label("counter");
        wheel->coinText = label("cash");
        wheel->youGot = label("prize won");
        gate = &GameObject::create("gate").addComponent<ROTATEWHEELIFCOINS>();
        gate->wheel = wheel;
        gate->spinWheel = part("spin panel");
        gate->notEnoughCoins = part("gate not enough");
        engine.endConstruction();
        engine.tick(1.f / 60.f);
    }
    static GameObject* part(const std::string& name) {
        GameObject& object = GameObject::create(name);
        object.setActive(false);
        return &object;
    }
    static Text* label(const std::string& name) { return &GameObject::create(name).addComponent<Text>(); }
    static int cash() { return PlayerPrefs::getInt(StoredKeys::PLAYER_CASH); }
    float discAngle() const { return wheel->Circle->transform().eulerAngles().z; }
    // The prize entry the picked angle of the running spin pays.
    int pickedEntry() const {
        // 4320 is twelve full turns, which leaves the sector angle. Rounding guards against a
        // float just under a multiple of 30. For example, 4410 leaves 90, which is sector 3, entry
        // 2, a prize of 300.
        const int sector = int(std::lround(wheel->_finalAngle - 4320.f)) / 30;
        return sector == 12 ? 11 : sector - 1;
    }

    Engine engine;
    FortuneWheelManager* wheel = nullptr;
    ROTATEWHEELIFCOINS* gate = nullptr;
};

TEST_F(FortuneWheelTest, CashEqualToTheCostIsRefused) {
    open(300);
    // The cost is 300 and the cash must exceed it. The gate and the wheel each check this and show
    // their own panel.
    gate->CheckIfCoin();
    EXPECT_TRUE(gate->notEnoughCoins->activeSelf());
    EXPECT_FALSE(gate->spinWheel->activeSelf());
    EXPECT_TRUE(wheel->TurnButton->gameObject().activeSelf());
    EXPECT_TRUE(wheel->TurnButton->interactable);
    wheel->TurnWheel();
    EXPECT_TRUE(wheel->notEnoughCoins->activeSelf());
    EXPECT_FALSE(wheel->_isStarted);
    EXPECT_EQ(cash(), 300);
    EXPECT_EQ(wheel->allTest[11]->text, "1200");
    EXPECT_EQ(wheel->coinText->text, "300");
}

TEST_F(FortuneWheelTest, ASpinTakesTheCostAtOnceAndPaysFourSecondsLater) {
    Random::seed(11);
    open(301);
    gate->CheckIfCoin();
    EXPECT_TRUE(gate->spinWheel->activeSelf());
    wheel->TurnWheel();
    const int prize = wheel->allRewards[size_t(pickedEntry())];
    EXPECT_EQ(cash(), 1);
    EXPECT_EQ(wheel->CoinsDeltaText->text, "-300");
    EXPECT_TRUE(wheel->CoinsDeltaText->gameObject().activeSelf());
    engine.tick(1.f / 60.f);
    // Below the cost now: the video control replaces the spin button.
    EXPECT_FALSE(wheel->TurnButton->gameObject().activeSelf());
    EXPECT_TRUE(wheel->watchVideo->activeSelf());

    // The cost label has gone after about 1.07 s; the prize is still unpaid at about 3.97 s and
    // paid by about 4.07 s.
    engine.runGameSeconds(1.05f);
    EXPECT_FALSE(wheel->CoinsDeltaText->gameObject().activeSelf());
    engine.runGameSeconds(2.9f);
    EXPECT_FALSE(wheel->youGotPanel->activeSelf());
    engine.runGameSeconds(0.1f);
    EXPECT_EQ(cash(), 1 + prize);
    EXPECT_EQ(wheel->CoinsDeltaText->text, "+" + std::to_string(prize));
    EXPECT_TRUE(wheel->youGotPanel->activeSelf());
    EXPECT_EQ(wheel->youGot->text, std::to_string(prize));
    // After the payout the counter reaches the new total within about 0.6 s, and the label is
    // hidden within about 1.1 s.
    engine.runGameSeconds(0.6f);
    EXPECT_EQ(wheel->CurrentCoinsText->text, std::to_string(1 + prize));
    engine.runGameSeconds(0.5f);
    EXPECT_FALSE(wheel->CoinsDeltaText->gameObject().activeSelf());
}

TEST_F(FortuneWheelTest, TheCountUpAddsTheStepOfTheFrameEachPassRanIn) {
    open(10301);
    engine.tick(0.05f);
    wheel->TurnWheel();
    EXPECT_EQ(wheel->CurrentCoinsText->text, "10301");
    // The pass run at the spin added the 0.05 s step it ran in; the longer frame that follows
    // counts only from the next pass on.
    engine.tick(0.2f);
    // A 0.05 s step moves the count by 30 of the 300, a tenth of a half-second count, so 10301
    // becomes 10271. Using the 0.2 s step instead would take off 120 and show 10181.
    EXPECT_EQ(wheel->CurrentCoinsText->text, "10271");
    engine.runGameSeconds(0.5f);
    EXPECT_EQ(wheel->CurrentCoinsText->text, "10001");
}

TEST_F(FortuneWheelTest, TheDiscStopsOnThePickedAngleAndPaysItsSector) {
    open(100000);
    for (int spin = 0; spin < 6; ++spin) {
        const float from = wheel->_startAngle;
        wheel->TurnWheel();
        const float picked = wheel->_finalAngle - 4320.f;
        const int entry = pickedEntry();
        engine.tick(1.f / 60.f);
        EXPECT_NEAR(Mathf::deltaAngle(from, discAngle()), 0.f, 0.5f);  // starts where the last spin rested
        EXPECT_FALSE(wheel->TurnButton->interactable);
        // The cost has already been taken, so the prize alone separates this from the cash after
        // the spin.
        const int before = cash();
        engine.runGameSeconds(4.1f);
        // A pick of 360 rests at 0, hence the remainder; deltaAngle in the next check treats
        // 359.99 and 0 as close.
        EXPECT_FLOAT_EQ(wheel->_startAngle, std::fmod(picked, 360.f));
        EXPECT_NEAR(Mathf::deltaAngle(picked, discAngle()), 0.f, 0.01f);
        EXPECT_EQ(cash(), before + wheel->allRewards[size_t(entry)]);
        EXPECT_TRUE(wheel->TurnButton->interactable);
    }
}

TEST_F(FortuneWheelTest, RestAnglesPayTheirPrizeEntries) {
    open(0);
    for (int k = 0; k <= 12; ++k) {
        SCOPED_TRACE(k);
        PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, 0);
        wheel->_startAngle = std::fmod(30.f * float(k), 360.f);
        wheel->GiveAwardByAngle();
        // Angle 30k pays entry k - 1, so 30 pays 100 and 330 pays 1100; a full turn wraps to 0 and
        // pays the last entry, 1200.
        const int entry = k == 0 || k == 12 ? 11 : k - 1;
        EXPECT_EQ(cash(), wheel->allRewards[size_t(entry)]);
    }
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, 0);
    wheel->_startAngle = 45.f;
    wheel->GiveAwardByAngle();
    EXPECT_EQ(cash(), wheel->allRewards[0]);
}

TEST_F(FortuneWheelTest, APrizeWonAtTheCashLimitLeavesItAtTheLimit) {
    open(INT_MAX - 100);
    // INT_MAX - 100 + 1200 would overflow; the stored cash and the wheel's own count both stop at
    // the limit.
    wheel->RewardCoins(1200);
    EXPECT_EQ(cash(), INT_MAX);
    EXPECT_EQ(wheel->CurrentCoinsAmount, INT_MAX);
    EXPECT_EQ(wheel->coinText->text, std::to_string(INT_MAX));
}

TEST_F(FortuneWheelTest, EachSectorIsPickedOneTimeInTwelve) {
    Random::seed(2024);
    open(0);
    std::array<int, 12> picks{};
    constexpr int spins = 12000;
    for (int i = 0; i < spins; ++i) {
        // Refilled on each pass so that the cost of 300 can be met. No tick runs in between, so
        // each call picks a new angle without waiting for the previous spin to end.
        wheel->CurrentCoinsAmount = 1000;
        wheel->TurnWheel();
        ++picks[size_t(pickedEntry())];
    }
    // 1000 expected per sector, standard deviation about 30: five deviations either way.
    for (int count : picks) {
        EXPECT_GT(count, 850);
        EXPECT_LT(count, 1150);
    }
}

} // namespace
