/*
 * Brings up the game's screens in windows of several shapes and checks that each control a player
 * can reach lies inside the window, clear of the banner strips, and takes the click at its own
 * centre. A case pairs a screen with a shape: the test sets the window size, loads the screen's
 * scene, lets it settle and calls the function that brings the screen up. The controls are then
 * gathered from the event system's graphics, leaving out those masked away or outside the open
 * modal panel.
 */
#include "SceneObject.h"

#include "actors/ControlsSetting.h"
#include "content/BuildSettings.h"
#include "mission/GameManager.h"
#include "mission/GamePlayUIController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragReceiver.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Modal.h"
#include "platform/ui/PointerDownReceiver.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "progression/vehicleLockManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Activates only the object named, so a panel inside a hidden one needs its parent shown as well,
// as the store and wheel cases do.
void show(const std::string& path) { sceneObject(path).setActive(true); }

my::GameManager& level() { return *my::GameManager::instance; }

// The briefing's OK, as the player presses it.
void flying() { level().readForGame(); }

// A screen that comes up over the flight.
void shownInFlight(const Ref<GameObject>& screen) {
    // The briefing is closed first, as it would otherwise still be open together with the screen
    // under test.
    flying();
    screen->setActive(true);
}

struct ScreenCase {
    const char* name;
    const char* scene;
    // Called once the scene is loaded and has run, so it may look up objects and managers that do
    // not exist when the list is built.
    std::function<void()> bringUp;
};

// The list is built at the first call and kept, so the reference stays valid for as long as the
// tests run.
const std::vector<ScreenCase>& screens() {
    static const std::vector<ScreenCase> all{
        {"Consent", "consent", [] {}},
        {"Menu", "startMenu", [] {}},
        {"MenuSettings", "startMenu", [] { show("Canvas/SettingsPanel"); }},
        {"MenuStore", "startMenu", [] { show("Canvas/WeaponStore"); }},
        {"MenuStoreConsumables", "startMenu",
         [] {
             show("Canvas/WeaponStore");
             show("Canvas/WeaponStore/Consumables");
         }},
        {"MenuStoreConfirm", "startMenu",
         [] {
             show("Canvas/WeaponStore");
             show("Canvas/WeaponStore/ConfirmPurchase");
         }},
        {"MenuShortage", "startMenu", [] { show("Overlay/Shortage/Panel"); }},
        {"MenuDailyReward", "startMenu", [] { show("Canvas/DailyRewardPanel"); }},
        {"MenuWheel", "startMenu",
         [] {
             show("AdManager/FortuneWheel");
             show("AdManager/FortuneWheel/SpinPanel");
         }},
        {"MenuWheelResult", "startMenu",
         [] {
             show("AdManager/FortuneWheel");
             show("AdManager/FortuneWheel/SpinPanel");
             show("AdManager/FortuneWheel/YouGot");
         }},
        {"MenuRateUs", "startMenu", [] { show("AdManager/RateUsPanel"); }},
        {"MenuNoNetwork", "startMenu", [] { show("Overlay/NoNetworkPanel"); }},
        {"MenuExit", "startMenu", [] { show("Canvas/ExitPanel"); }},
        {"MenuHouseAd", "startMenu",
         [] {
             show("Canvas/HouseAdPanel");
             show("Canvas/HouseAdPanel/CloseButton");  // as it is once its seconds have passed
         }},
        {"MenuModes", "startMenu", [] { show("Canvas/ModePanel"); }},
        {"MenuDifficulty", "startMenu", [] { show("Canvas/DifficultyPanel"); }},
        {"MenuFootLevels", "startMenu",
         [] {
             // The progress is stored before the panel is shown, so the panel opens with these
             // values already in place.
             PlayerPrefs::setInt("EasyLevelUnlock", 4);
             PlayerPrefs::setInt("DontRepeate", 1);
             show("Canvas/LevelSelectPanel");
         }},
        {"ShooterPlay", "shooter", [] { findObjectOfType<GamePlayUIController>()->ObjectstartBtnClikck(); }},
        {"Hangar", "Garage", [] {}},
        {"HangarOutOfCash", "Garage", [] { GameObject::find("Hangar")->getComponent<vehicleLockManager>()->ShowOutOfCash(); }},
        {"LevelSelection", "levelSelection", [] {}},
        {"Briefing", "level", [] {}},
        {"FlightStick", "level", flying},
        {"FlightButtons", "level",
         [] {
             flying();
             sceneObject("Canvas/ControlsPanel").getComponent<ControlsSetting>()->OnButton();
         }},
        {"FlightControlsChoice", "level",
         [] {
             flying();
             show("Canvas/ControlsPanel");
         }},
        {"Pause", "level",
         [] {
             flying();
             level().pauseGame();
         }},
        {"Failed", "level", [] { shownInFlight(level().levelFailedMenu); }},
        {"Revive", "level", [] { shownInFlight(level().RevivePanel); }},
        {"TimesUp", "level", [] { shownInFlight(level().timesUp); }},
        {"CompleteClaim", "level",
         [] {
             shownInFlight(level().levelCompleteMenu);
             // The claim buttons and the later buttons are separate groups on the same menu, so
             // each gets a case of its own.
             level().ClaimButtons->setActive(true);
         }},
        {"CompleteButtons", "level",
         [] {
             shownInFlight(level().levelCompleteMenu);
             level().levelCompleteButtons->setActive(true);
         }},
    };
    return all;
}

// GoogleTest finds this overload by the type's namespace and prints the name in failures instead
// of the raw bytes.
void PrintTo(const ScreenCase& screen, std::ostream* out) { *out << screen.name; }

struct Shape {
    int width, height;
};
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.width << "x" << shape.height; }
// Covers 4:3, 16:9 and a very wide 8:3 window, so both width and height get to be the tighter
// side.
const std::vector<Shape> shapes{{800, 600}, {1024, 768}, {1280, 720}, {1920, 1080}, {1280, 480}};

bool isControl(const GameObject& candidate) {
    for (const auto& component : candidate.components()) {
        // The first component that matches decides. A selectable that is not interactable makes
        // the object no control, even if a press or drag receiver follows it.
        if (auto* selectable = dynamic_cast<const Selectable*>(component.get()))
            return selectable->isInteractable();
        if (dynamic_cast<const PointerDownReceiver*>(component.get()) || dynamic_cast<const DragReceiver*>(component.get()))
            return true;
    }
    return false;
}

// A control a mask above it clips away entirely (a carousel page beside the one in view).
bool maskedOut(const GameObject& control) {
    const Rect rect = control.getComponent<RectTransform>()->screenRect();
    for (Transform* t = control.transform().parent(); t; t = t->parent()) {
        if (!t->gameObject().getComponent<RectMask>()) continue;
        const Rect mask = t->gameObject().getComponent<RectTransform>()->screenRect();
        // Only the horizontal extent is compared. With a mask from 100 to 500, a control starting
        // at 500 is out, while one from 450 to 550 still shows in part and is checked.
        if (rect.x >= mask.x + mask.width || rect.x + rect.width <= mask.x) return true;
    }
    return false;
}

// The controls the player can reach: those of the top modal panel while one is open.
std::vector<GameObject*> reachableControls(EventSystem& events) {
    Modal* top = events.topModal();
    std::vector<GameObject*> found;
    for (Graphic* graphic : events.graphics()) {
        GameObject& owner = graphic->gameObject();
        if (!isControl(owner) || maskedOut(owner)) continue;
        // With a modal panel open, only the panel itself and what lies below it count; without
        // one, top is null and nothing is dropped.
        if (top && &owner != &top->gameObject() && !owner.transform().isChildOf(top->transform())) continue;
        found.push_back(&owner);
    }
    return found;
}

// Builds the path from the object up to its root, so a failure names the control as
// "Canvas/Hud/PauseButton".
std::string pathOf(const GameObject& node) {
    std::string path = node.name;
    for (Transform* t = node.transform().parent(); t; t = t->parent()) path = t->gameObject().name + "/" + path;
    return path;
}

class ScreenLayoutTest : public testing::TestWithParam<std::tuple<ScreenCase, Shape>> {
protected:
    Engine engine{content::buildSettings()};
};

TEST_P(ScreenLayoutTest, EveryControlLiesInsideTheWindowClearOfTheBannerStripsAndTakesTheClickAtItsCentre) {
    const auto& [screen, shape] = GetParam();
    // The size is set before the scene loads, so the layout is made for this window from the
    // start.
    Screen::setSize(shape.width, shape.height);
    // An empty purse gives every case the same starting point, whatever was stored before.
    PlayerPrefs::setInt("PLAYER_CASH", 0);
    engine.loadSceneNow(SceneManager::buildIndexOf(screen.scene));
    engine.runGameSeconds(6.f);  // past the splash of each screen: typed briefing, first frames
    screen.bringUp();
    // The screen has only just been activated; these frames let its layout and graphics settle
    // before they are measured.
    engine.runFrames(2);

    auto& events = engine.system<EventSystem>();
    // The strip scales with the tighter side of a 1280x720 design. At 800x600 the ratios are 0.625
    // and 0.833, so the strip shrinks to 0.625 of its size.
    const float strip = Canvas::bannerStrip * std::min(shape.width / 1280.f, shape.height / 720.f);
    const Rect window(0.f, 0.f, float(shape.width), float(shape.height));
    std::vector<GameObject*> controls = reachableControls(events);
    EXPECT_FALSE(controls.empty());
    for (GameObject* control : controls) {
        SCOPED_TRACE(pathOf(*control));
        Rect rect = control->getComponent<RectTransform>()->screenRect();
        // Half a pixel of slack in these comparisons absorbs rounding from the scaled layout.
        EXPECT_GE(rect.x, window.x - 0.5f);
        EXPECT_LE(rect.x + rect.width, window.width + 0.5f);
        // A surface as large as the window is the background the player drags; a banner only covers its edge.
        bool background = rect.width >= window.width && rect.height >= window.height;
        if (!background) {
            EXPECT_GE(rect.y, strip - 0.5f);
            EXPECT_LE(rect.y + rect.height, window.height - strip + 0.5f);
        }
        // A control can lie in the right place and still be covered, so the event system is asked
        // for a point where a press would reach it.
        EXPECT_TRUE(events.pressPoint(*control).has_value()) << "something else takes the click at its centre";
    }
}

// Gives names such as "Pause_800x600". GoogleTest needs them to be unique and made of letters,
// digits and underscores, so screen names must keep to that.
std::string caseName(const testing::TestParamInfo<ScreenLayoutTest::ParamType>& info) {
    const ScreenCase& screen = std::get<0>(info.param);
    const Shape& shape = std::get<1>(info.param);
    return std::string(screen.name) + "_" + std::to_string(shape.width) + "x" + std::to_string(shape.height);
}

INSTANTIATE_TEST_SUITE_P(ScreensAndWindowShapes, ScreenLayoutTest,
                         testing::Combine(testing::ValuesIn(screens()), testing::ValuesIn(shapes)), caseName);

} // namespace
