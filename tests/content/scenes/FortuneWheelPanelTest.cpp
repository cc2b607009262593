/*
 * Builds the fortune wheel panel alone on a canvas and drives it from the coin gate to the payout.
 * The fixture keeps the gate component; a test sets the player's cash, calls the gate, runs a
 * frame and then looks panels up by path, taking a null result as a panel that is not showing.
 */
#include "content/scenes/FortuneWheelPanel.h"
#include "content/scenes/UiKit.h"
#include "game/StoredKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "progression/ROTATEWHEELIFCOINS.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// The panel as the main menu places it, worked through the pointer by its object paths.
class FortuneWheelPanelTest : public testing::Test {
protected:
    FortuneWheelPanelTest() {
        engine.openEmptyScene();
        engine.beginConstruction();
        gate = content::buildFortuneWheelPanel(content::UiKit::canvas()).getComponent<ROTATEWHEELIFCOINS>();
        engine.endConstruction();
        engine.tick(1.f / 60.f);
    }
    // Gives false both for a control that can't be found and for one that refuses the press;
    // frames run only after a press that was taken.
    bool press(const std::string& path) {
        GameObject* control = GameObject::find(path);
        if (!control || !engine.system<EventSystem>().press(*control)) return false;
        engine.runFrames(2);
        return true;
    }
    static int cash() { return PlayerPrefs::getInt(StoredKeys::PLAYER_CASH); }

    Engine engine;
    ROTATEWHEELIFCOINS* gate = nullptr;
};

TEST_F(FortuneWheelPanelTest, TheGateOpensTheWheelWhichSpinsAndPays) {
    // A fixed seed makes the spin land alike on every run.
    Random::seed(5);
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, 1000);
    gate->CheckIfCoin();
    engine.tick(1.f / 60.f);
    ASSERT_NE(GameObject::find("Canvas/FortuneWheel/SpinPanel"), nullptr);
    EXPECT_EQ(GameObject::find("Canvas/FortuneWheel/SpinPanel/Circle/Prize4")->getComponent<Text>()->text, "1000");
    EXPECT_EQ(GameObject::find("Canvas/FortuneWheel/SpinPanel/Cash")->getComponent<Text>()->text, "1000");
    ASSERT_TRUE(press("Canvas/FortuneWheel/SpinPanel/SpinButton"));
    // The price goes at once, before the wheel stops: 1000 - 300 = 700. Any cash above 700 later
    // is therefore the prize.
    EXPECT_EQ(cash(), 700);
    EXPECT_FALSE(press("Canvas/FortuneWheel/SpinPanel/SpinButton"));  // not while it turns
    engine.runGameSeconds(4.1f);
    EXPECT_NE(GameObject::find("Canvas/FortuneWheel/YouGot"), nullptr);
    EXPECT_GT(cash(), 700);
    ASSERT_TRUE(press("Canvas/FortuneWheel/YouGot/CloseButton"));
    EXPECT_EQ(GameObject::find("Canvas/FortuneWheel/YouGot"), nullptr);  // closed
}

TEST_F(FortuneWheelPanelTest, BelowTheCostTheGateAndTheWheelOfferOtherWays) {
    // This is the very sum a spin takes in the test above, and the gate still turns it away.
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, 300);
    gate->CheckIfCoin();
    engine.tick(1.f / 60.f);
    EXPECT_NE(GameObject::find("Canvas/FortuneWheel/GateNotEnoughCoins"), nullptr);
    EXPECT_EQ(GameObject::find("Canvas/FortuneWheel/SpinPanel"), nullptr);
}

} // namespace
