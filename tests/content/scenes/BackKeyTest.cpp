/*
 * Raises one panel at a time in the menu or level scene, presses Escape, and checks whether the
 * panel closes while nothing behind it reacts. Each table row gives a scene, a panel path and a
 * function that raises the panel; the fixture loads the scene and feeds the key, and one
 * parameterised test takes every row through the same steps. The scene must be loaded before a
 * row's function runs, because the function looks up live objects. A separate menu test reuses the
 * fixture for clicks around the exit dialog.
 */
#include "SceneObject.h"

#include "content/BuildSettings.h"
#include "frontend/ConnectionavailabiltyModified.h"
#include "mission/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

using namespace engine;

namespace {

// Asks for the state in the hierarchy, so a panel switched on under an inactive parent counts as
// hidden.
bool shown(const std::string& path) { return sceneObject(path).activeInHierarchy(); }
my::GameManager& level() { return *my::GameManager::instance; }

struct BackKeyCase {
    const char* name;
    const char* scene;
    const char* panel;  // the screen Escape is pressed over
    // Called only once the scene is open, not while the table is built, so it may reach into scene
    // objects.
    std::function<void()> bringUp;
    bool closes;
};
// GoogleTest finds this by argument lookup and prints the row's name in messages instead of the
// struct's raw bytes.
void PrintTo(const BackKeyCase& c, std::ostream* out) { *out << c.name; }

void flyThen(const std::function<void()>& step) {
    level().readForGame();
    step();
}

const BackKeyCase backKeyCases[] = {
    {"Settings", "startMenu", "Canvas/SettingsPanel", [] { sceneObject("Canvas/SettingsPanel").setActive(true); }, true},
    {"Store", "startMenu", "Canvas/WeaponStore", [] { sceneObject("Canvas/WeaponStore").setActive(true); }, true},
    {"Wheel", "startMenu", "AdManager/FortuneWheel/SpinPanel",
     [] {
         // Both levels are switched on, since the spin panel shows only if its parent is active
         // too.
         sceneObject("AdManager/FortuneWheel").setActive(true);
         sceneObject("AdManager/FortuneWheel/SpinPanel").setActive(true);
     },
     true},
    {"RateUs", "startMenu", "AdManager/RateUsPanel", [] { sceneObject("AdManager/RateUsPanel").setActive(true); },
     true},
    {"DailyReward", "startMenu", "Canvas/DailyRewardPanel",
     [] { sceneObject("Canvas/DailyRewardPanel").setActive(true); }, true},
    {"NoNetwork", "startMenu", "Overlay/NoNetworkPanel",
     [] { ConnectionavailabiltyModified::share->ShowNonetworkPanel(); }, true},
    {"ExitDialog", "startMenu", "Canvas/ExitPanel", [] { sceneObject("Canvas/ExitPanel").setActive(true); }, false},
    {"Pause", "level", "Canvas/PauseMenu", [] { flyThen([] { level().pauseGame(); }); }, true},
    {"ControlsChoice", "level", "Canvas/ControlsPanel",
     [] { flyThen([] { sceneObject("Canvas/ControlsPanel").setActive(true); }); }, true},
    {"Revive", "level", "Canvas/RevivePanel", [] { flyThen([] { level().levelFailed(); }); }, false},
    {"Failed", "level", "Canvas/FailedMenu", [] { flyThen([] { level().reviveOfferEnded(); }); }, false},
    {"TimesUp", "level", "Canvas/TimesUp", [] { flyThen([] { level().timesUpNow(); }); }, false},
    {"Complete", "level", "Canvas/CompleteMenu", [] { flyThen([] { level().levelComplete(); }); }, false},
};

class BackKeyTest : public testing::TestWithParam<BackKeyCase> {
protected:
    void open(const char* scene) {
        engine.loadSceneNow(SceneManager::buildIndexOf(scene));
        engine.runGameSeconds(6.f);
    }
    // A whole key press. The second frame with the key still down would expose code that acts on a
    // held key: it could close the panel on one frame and raise the exit dialog on the next.
    void escape() {
        input().setKey(KeyCode::Escape, true);
        engine.runFrames(2);  // pressed, then held
        input().setKey(KeyCode::Escape, false);
        engine.runFrames(1);
    }
    InputSystem& input() { return engine.system<InputSystem>(); }

    Engine engine{content::buildSettings()};
};

TEST_P(BackKeyTest, EscapeClosesTheTopPanelAndNothingBehindItActs) {
    const BackKeyCase& c = GetParam();
    open(c.scene);
    c.bringUp();
    engine.runFrames(150);  // an end screen comes up late; a paused clock counts no game time
    // Without this stop, a panel that never came up would pass as one that Escape had closed.
    ASSERT_TRUE(shown(c.panel));
    escape();
    EXPECT_EQ(shown(c.panel), !c.closes);
    if (c.closes) {
        EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);  // a panel that held the clock lets it run again
    }
    if (std::string(c.scene) == "startMenu") {
        EXPECT_EQ(shown("Canvas/ExitPanel"), std::string(c.name) == "ExitDialog");  // the key went no further
        EXPECT_TRUE(shown("Canvas/MainPanel"));
    }
}

// The name becomes part of the test's name, so each row needs a unique one made of letters, digits
// or underscores.
std::string caseName(const testing::TestParamInfo<BackKeyCase>& each) { return each.param.name; }

INSTANTIATE_TEST_SUITE_P(Panels, BackKeyTest, testing::ValuesIn(backKeyCases), caseName);

// Its tests are plain TEST_F ones and carry no row, so GetParam must not be called in them.
class MenuDialogs : public BackKeyTest {};

// The dialog covers the middle of the screen; Play lies beside it, in plain view.
TEST_F(MenuDialogs, UnderTheExitDialogAClickOnPlayDoesNothingAndNoClosesIt) {
    open("startMenu");
    input().setKey(KeyCode::Escape, true);  // held over the first panel: the exit dialog
    engine.runFrames(2);
    input().setKey(KeyCode::Escape, false);
    engine.runFrames(1);
    ASSERT_TRUE(shown("Canvas/ExitPanel"));

    // A raw pointer click at the button's centre goes by screen position, so whatever covers that
    // point can take it. The press calls further down name their target object instead.
    Vector2 play = sceneObject("Canvas/MainPanel/PlayButton").getComponent<RectTransform>()->screenRect().center();
    input().setPointer(play, true);
    engine.runFrames(1);
    input().setPointer(play, false);
    engine.runFrames(2);
    EXPECT_FALSE(shown("Canvas/LoadingPanel"));
    EXPECT_TRUE(shown("Canvas/ExitPanel"));

    ASSERT_TRUE(engine.system<EventSystem>().press(sceneObject("Canvas/ExitPanel/NoButton")));
    engine.runFrames(3);
    EXPECT_FALSE(shown("Canvas/ExitPanel"));
    // The same button works once the dialog is gone, so the ignored click above was the dialog's
    // doing and not a dead button.
    ASSERT_TRUE(engine.system<EventSystem>().press(sceneObject("Canvas/MainPanel/PlayButton")));
    engine.runFrames(3);
    EXPECT_TRUE(shown("Canvas/LoadingPanel"));
}

} // namespace
