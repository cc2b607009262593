/*
 * Opens the advert panel from the main menu and checks when it can be closed and what its links
 * open. The constructor has already loaded the menu and let a second pass, so each test begins
 * with the press that opens the panel.
 */
#include "SceneObject.h"

#include "content/BuildSettings.h"
#include "content/OutwardLinks.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

bool shown(const std::string& path) { return sceneObject(path).activeInHierarchy(); }

class HouseAdPanel : public testing::Test {
protected:
    HouseAdPanel() {
        engine.loadSceneNow(SceneManager::buildIndexOf("startMenu"));
        engine.runGameSeconds(1.f);
    }
    void press(const std::string& path) {
        ASSERT_TRUE(engine.system<EventSystem>().press(sceneObject(path)));
        engine.runFrames(3);
    }
    void escape() {
        InputSystem& input = engine.system<InputSystem>();
        input.setKey(KeyCode::Escape, true);
        engine.runFrames(2);
        input.setKey(KeyCode::Escape, false);
        engine.runFrames(1);
    }

    Engine engine{content::buildSettings()};
};

TEST_F(HouseAdPanel, ItsCloseControlComesThreeSecondsAfterEachOpeningAndEscapeWaitsForIt) {
    press("Canvas/MainPanel/OurGamesButton");
    ASSERT_TRUE(shown("Canvas/HouseAdPanel"));
    engine.runGameSeconds(2.8f);
    EXPECT_FALSE(shown("Canvas/HouseAdPanel/CloseButton"));
    escape();  // too early: the advert stays, and the key reaches nothing behind it
    EXPECT_TRUE(shown("Canvas/HouseAdPanel"));
    EXPECT_FALSE(shown("Canvas/ExitPanel"));
    // 2.8 s and 0.2 s make 3 s, and the frames run by press and escape carry the clock just past
    // it.
    engine.runGameSeconds(0.2f);
    EXPECT_TRUE(shown("Canvas/HouseAdPanel/CloseButton"));

    press("Canvas/HouseAdPanel/CloseButton");
    EXPECT_FALSE(shown("Canvas/HouseAdPanel"));
    // Opened again, the panel starts over: closed after 2 s and reopened, no delay
    // left from before brings the close control back early.
    press("Canvas/MainPanel/OurGamesButton");
    EXPECT_FALSE(sceneObject("Canvas/HouseAdPanel/CloseButton").activeSelf());
    engine.runGameSeconds(2.f);
    // Switched off directly, because at 2 s the panel offers no close control and ignores Escape.
    sceneObject("Canvas/HouseAdPanel").setActive(false);
    press("Canvas/MainPanel/OurGamesButton");
    // A delay left from the first opening would run out 1 s into this one, so the control would
    // show by now. The new delay still has about a second to go, which the next 1.1 s cover.
    engine.runGameSeconds(2.f);
    EXPECT_FALSE(shown("Canvas/HouseAdPanel/CloseButton"));
    engine.runGameSeconds(1.1f);
    escape();
    EXPECT_FALSE(shown("Canvas/HouseAdPanel"));
}

TEST_F(HouseAdPanel, ItsLinksOpenWithoutTheNetworkCheck) {
    // With the network reported as gone, a link that went through the check would raise the
    // no-network panel.
    Application::setForceOffline(true);
    press("Canvas/MainPanel/OurGamesButton");
    press("Canvas/HouseAdPanel/Picture");
    EXPECT_EQ(Application::lastOpenedURL(), "https://flightgame.example.org/store/rally-racer");
    press("Canvas/HouseAdPanel/AllGamesButton");
    EXPECT_EQ(Application::lastOpenedURL(), content::OutwardLinks::moreGames);
    EXPECT_FALSE(shown("Overlay/NoNetworkPanel"));
}

} // namespace
