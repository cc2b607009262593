/*
 * Builds the level's HUD, flight controls, menus and loading overlays, and wires their buttons to
 * the game manager. Parts that the manager shows, hides or writes to are stored in its fields;
 * parts that other builders need go into the returned Screens. Buttons look the manager up when
 * pressed and do not hold on to it. The menus share one canvas and the loading overlays have a
 * second. The manager's fields are filled as each part is made, so code that reads them must run
 * after this.
 */
#include "content/level/LevelMenus.h"

#include "actors/Fader.h"
#include "actors/TypeWritter.h"
#include "actors/whenfill.h"
#include "content/level/LevelUi.h"
#include "content/scenes/UiKit.h"
#include "content/art/Pictures.h"
#include "mission/StarsOnShow.h"
#include "frontend/LoadingManager.h"
#include "frontend/laodingScene.h"
#include "mission/GameManager.h"
#include "mission/TruckSwitchManager.h"
#include "game/StoredKeys.h"
#include "game/gameEmpire.h"
#include "game/player.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/flight/LandingGear.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace engine;
using LevelUi::button;
using LevelUi::label;
using LevelUi::panel;

namespace {

// Build indices the exits load.
constexpr int levelScene = 6;
// These must follow the order of the build's scene list, since the loaders are given a number and
// not a name.
constexpr int hangarScene = 3;
constexpr int startMenuScene = 2;
// Serves as the clip's length, the divisor of the fill and the time of the closing event, so the
// bar empties exactly when the offer ends.
constexpr float reviveSeconds = 5.f;
constexpr float fadeInSeconds = 1.f;

// Turns a manager method into a button action. Only the method pointer is captured; the manager is
// looked up at each press, so a press while there is none does nothing.
std::function<void()> call(void (my::GameManager::*operation)()) {
    return [operation] {
        if (my::GameManager* manager = my::GameManager::instance.get()) (manager->*operation)();
    };
}

// The aircraft is looked up at each press because the player's choice is not known when the button
// is built. With no switch manager, no current aircraft or no landing gear, the press is ignored.
void toggleGear() {
    TruckSwitchManager* trucks = TruckSwitchManager::instance.get();
    if (!trucks || !trucks->currentTruck) return;
    if (auto* gear = trucks->currentTruck->getComponent<LandingGear>()) gear->toggle();
}

// Makes a slider out of two pictures, a dark track and a coloured fill. It serves both the health
// display and the throttle, which differ in whether they take input.
Slider& bar(GameObject& parent, const std::string& name, Vector2 position, Vector2 size, Color fillColour) {
    auto& track = LevelUi::group(parent, name, position, size);
    track.addComponent<Image>().color = {0.f, 0.f, 0.f, 0.55f};
    // The slider spans the fill's anchors over its value; no extra width on top.
    auto& fill = LevelUi::group(track, "Fill", {}, {0.f, size.y});
    fill.addComponent<Image>().color = fillColour;
    // Presses pass through the fill to the track, which is the object that carries the slider.
    fill.getComponent<Image>()->raycastTarget = false;
    auto& slider = track.addComponent<Slider>();
    slider.fillRect = *fill.getComponent<RectTransform>();
    return slider;
}

// Fills two layers: the HUD, and the flight controls, which start hidden. The clock, health bar,
// throttle and wrong-gate hint are kept in screens for the code that drives them.
void hud(GameObject& canvas, LevelMenus::Screens& screens, my::GameManager& manager) {
    auto& hudRoot = content::UiKit::safeLayer(canvas, "Hud");
    panel(hudRoot, "ClockPanel", {0.f, 262.f}, {230.f, 60.f});
    // The countdown writes the clock once the flight starts.
    screens.clock = label(hudRoot, "Clock", "--:--:--", {0.f, 262.f}, {230.f, 60.f}, 34);
    button(hudRoot, "PauseButton", "PAUSE", {-560.f, 258.f}, call(&my::GameManager::pauseGame), LevelUi::quietColor,
           {140.f, 64.f});
    label(hudRoot, "HealthLabel", "HEALTH", {-360.f, 278.f}, {200.f, 24.f}, 18);
    auto& health = bar(hudRoot, "HealthBar", {-360.f, 253.f}, {200.f, 16.f}, LevelUi::goColor);
    // Health is only displayed; without this the player could drag the bar.
    health.interactable = false;
    screens.health = health;
    auto& hint = label(hudRoot, "WrongGateHint", "Wrong gate! Fly the gates in order.", {0.f, 200.f},
                       {700.f, 50.f}, 32, LevelUi::warnColor);
    hint.gameObject().setActive(false);
    screens.wrongGateHint = hint.gameObject();
    content::UiKit::pinToEdges(hudRoot, content::UiKit::safeSize);

    // The flight controls come up with the briefing's OK.
    auto& controls = content::UiKit::safeLayer(canvas, "PlaneControls", false);
    // LevelGuidance reads this field and screens.throttle, and finds the fire button by a path
    // starting at PlaneControls. The menus must therefore be built before the guidance, and the
    // layer's name has to stay.
    manager.planeControls = controls;
    label(controls, "ThrottleLabel", "THROTTLE", {450.f, -222.f}, {320.f, 28.f}, 20);
    auto& throttle = bar(controls, "ThrottleSlider", {450.f, -260.f}, {320.f, 44.f}, LevelUi::gold);
    screens.throttle = throttle;
    button(controls, "GearButton", "GEAR", {-560.f, -256.f}, toggleGear, LevelUi::quietColor, {150.f, 68.f});
}

void briefing(GameObject& canvas, my::GameManager& manager, std::shared_ptr<const gameEmpire> empire) {
    auto& menu = panel(canvas, "ObjectiveMenu", {0.f, 0.f}, {780.f, 430.f}, false);
    menu.addComponent<Modal>();
    // The demo camera of the first flight takes its briefing from this field, so it must be set
    // before the guidance is built.
    manager.objectiveMenu = menu;
    label(menu, "Title", "MISSION", {0.f, 165.f}, {700.f, 60.f}, 42, LevelUi::gold);
    auto& text = label(menu, "ObjectiveText", "", {0.f, 20.f}, {680.f, 200.f}, 30);
    text.alignment = TextAnchor::UpperCenter;
    auto& ok = button(menu, "OkButton", "OK", {0.f, -150.f}, call(&my::GameManager::readForGame), LevelUi::goColor);
    // Hidden while the text is still empty; the typewriter below holds both the label and this
    // button.
    ok.gameObject().setActive(false);
    auto& typing = menu.addComponent<TypeWritter>();
    typing._TextLabel = text;
    typing.OkButon = ok.gameObject();
    typing.sriptableObj = std::move(empire);
}

// A menu with a title and a column of buttons.
GameObject& menuWithButtons(GameObject& canvas, const std::string& name, const std::string& title, Color titleColour,
                            const std::vector<std::pair<std::string, std::function<void()>>>& buttons) {
    // Each button adds 90 to the height. Three buttons give 440, with the title at 160 and the
    // buttons at 70, -20 and -110; two give 350, with the buttons at 25 and -65. The last button's
    // centre is always 110 above the lower edge.
    float height = 170.f + 90.f * float(buttons.size());
    auto& menu = panel(canvas, name, {}, {520.f, height}, false);
    menu.addComponent<Modal>();
    label(menu, "Title", title, {0.f, height * 0.5f - 60.f}, {480.f, 60.f}, 40, titleColour);
    float y = height * 0.5f - 150.f;
    for (const auto& [buttonName, action] : buttons) {
        // Cuts the last six characters, so RestartButton becomes RESTART. A name in the list must
        // end in Button, or part of the caption is lost.
        std::string caption = buttonName.substr(0, buttonName.size() - std::string("Button").size());
        // toupper is undefined for negative values, which a plain char can hold, hence the cast.
        for (auto& c : caption) c = char(std::toupper(static_cast<unsigned char>(c)));
        button(menu, buttonName, caption, {0.f, y}, action, buttonName == "ResumeButton" ? LevelUi::goColor
                                                                                         : LevelUi::actionColor);
        y -= 90.f;
    }
    return menu;
}

void pauseFailAndTimesUp(GameObject& canvas, my::GameManager& manager) {
    auto restart = call(&my::GameManager::restartGame), home = call(&my::GameManager::backToMain);
    manager.pauseMenu = menuWithButtons(canvas, "PauseMenu", "PAUSED", LevelUi::textColor,
                                        {{"ResumeButton", call(&my::GameManager::resumeGame)},
                                         {"RestartButton", restart},
                                         {"HomeButton", home}});
    // Going back from the pause menu does the same as its resume button. The failed and time's-up
    // menus get no such listener, since there is no flight to return to.
    manager.pauseMenu->getComponent<Modal>()->onBack.addListener(call(&my::GameManager::resumeGame));
    manager.levelFailedMenu = menuWithButtons(canvas, "FailedMenu", "MISSION FAILED", LevelUi::warnColor,
                                              {{"RestartButton", restart}, {"HomeButton", home}});
    manager.timesUp = menuWithButtons(canvas, "TimesUp", "TIME'S UP!", LevelUi::warnColor,
                                      {{"RestartButton", restart}, {"HomeButton", home}});
}

// The offer runs out when its bar empties: the fill clip's last event hands over to the failed menu.
void revive(GameObject& canvas, my::GameManager& manager) {
    auto& offer = panel(canvas, "RevivePanel", {}, {560.f, 340.f}, false);
    offer.addComponent<Modal>();
    manager.RevivePanel = offer;
    label(offer, "Title", "REVIVE?", {0.f, 110.f}, {480.f, 60.f}, 42, LevelUi::gold);
    button(offer, "ReviveButton", "REVIVE", {0.f, 10.f}, call(&my::GameManager::levelFailReward), LevelUi::goColor);
    Ref<Image> fill = LevelUi::fillBar(offer, "FillTimer", {0.f, -100.f}, {420.f, 22.f}, LevelUi::gold);
    // Added before the clip is made, because the clip's last event is bound to this component.
    auto& handOver = offer.addComponent<whenfill>();
    auto clip = std::make_shared<AnimationClip>();
    clip->name = "reviveFill";
    clip->length = reviveSeconds;
    // The clip keeps its own reference to the fill and checks it on each sample, so a bar that has
    // been destroyed is skipped.
    clip->sample = [fill](GameObject&, float time) {
        // Runs from full to empty: at 1.25 of the 5 seconds the bar stands at 1 - 0.25 = 0.75.
        if (fill) fill->fillAmount = 1.f - time / reviveSeconds;
    };
    clip->events.push_back({reviveSeconds, listener(handOver, &whenfill::AfterFillCompleted)});
    offer.addComponent<Animation>().clip = clip;
}

void claimAndButtons(GameObject& menu, my::GameManager& manager) {
    // LevelGuidance points a hand at CompleteMenu/ClaimButtons/ClaimButton by path, so these names
    // and their nesting must not change.
    auto& claims = LevelUi::group(menu, "ClaimButtons", {0.f, -200.f}, {600.f, 80.f}, false);
    manager.ClaimButtons = claims;
    // The complete controls take the claims' place.
    button(claims, "ClaimButton", "CLAIM", {-140.f, 0.f}, call(&my::GameManager::claim), LevelUi::goColor)
        .onClick.addListener(claims, &GameObject::setActive, false);
    manager.doubleClaimButton = button(claims, "DoubleClaimButton", "WATCH VIDEO: x2", {140.f, 0.f},
                                       call(&my::GameManager::watchVideoForDoubleReward), LevelUi::gold)
                                    .gameObject();
    manager.videoNotice = label(claims, "VideoNotice", "", {0.f, 60.f}, {600.f, 30.f}, 22, LevelUi::gold);
    // Sits at the same place as the claim buttons, so the two groups must not be shown together.
    auto& buttons = LevelUi::group(menu, "Buttons", {0.f, -200.f}, {700.f, 80.f}, false);
    manager.levelCompleteButtons = buttons;
    manager.nextBtn = button(buttons, "NextButton", "NEXT", {220.f, 0.f}, call(&my::GameManager::nextLevel),
                             LevelUi::goColor, {200.f, 68.f})
                          .gameObject();
    button(buttons, "HangarButton", "HANGAR", {0.f, 0.f}, call(&my::GameManager::GoToShop), LevelUi::actionColor,
           {200.f, 68.f});
    button(buttons, "HomeButton", "HOME", {-220.f, 0.f}, call(&my::GameManager::Home), LevelUi::quietColor,
           {200.f, 68.f});
}

// The aircraft to buy next as last counted, until the claim counts again.
SpritePtr nextVehiclePicture(const player& catalogue) {
    const auto& pictures = catalogue.playerUnlockImages;
    // Also protects the clamp below, whose upper bound would be -1 for an empty list.
    if (pictures.empty()) return nullptr;
    // With nothing stored the answer is index 1, the second aircraft of the catalogue.
    const int next = PlayerPrefs::getInt(StoredKeys::nextUnlockPlayer, 1);
    // Keeps a stored number within the list: with five pictures, 7 gives the last one, index 4,
    // and -1 gives the first.
    return pictures[size_t(std::clamp(next, 0, int(pictures.size()) - 1))];
}

void complete(GameObject& canvas, my::GameManager& manager) {
    auto& menu = panel(canvas, "CompleteMenu", {}, {860.f, 600.f}, false);
    menu.addComponent<Modal>();
    manager.levelCompleteMenu = menu;
    label(menu, "Title", "LEVEL COMPLETE", {0.f, 250.f}, {700.f, 60.f}, 44, LevelUi::gold);
    auto& glow = LevelUi::picture(menu, "StarGlow", Pictures::disc(), {0.f, 150.f}, {420.f, 150.f},
                                  Color{1.f, 0.85f, 0.3f, 0.25f});
    glow.gameObject().setActive(false);
    manager.vfxObject = glow.gameObject();
    manager.congo = label(menu, "Congo", "CONGRATULATIONS! Every level flown.", {0.f, 60.f}, {760.f, 44.f}, 30,
                          LevelUi::gold)
                        .gameObject();
    // Each caption goes with its number when the claim hides the numbers.
    manager.cashEarn = label(menu, "CashEarned", "0", {-180.f, -35.f}, {300.f, 56.f}, 44);
    label(manager.cashEarn->gameObject(), "Caption", "CASH EARNED", {0.f, 45.f}, {300.f, 30.f}, 22);
    manager.totalCoin = label(menu, "TotalCash", "0", {180.f, -35.f}, {300.f, 56.f}, 44);
    label(manager.totalCoin->gameObject(), "Caption", "TOTAL CASH", {0.f, 45.f}, {300.f, 30.f}, 22);
    // Reads the catalogue through manager.playerData, which must be set before the menus are
    // built.
    manager.nextPlayerUnlockButton =
        LevelUi::picture(menu, "NextVehicle", nextVehiclePicture(*manager.playerData), {-250.f, -110.f}, {200.f, 90.f});
    auto& claimPanel = panel(menu, "VehicleClaimPanel", {110.f, -110.f}, {400.f, 70.f}, false);
    label(claimPanel, "Text", "You can buy the next plane!", {}, {380.f, 60.f}, 24, LevelUi::gold);
    manager.vehicleClaimPanel = claimPanel;
    claimAndButtons(menu, manager);
    menu.addComponent<StarsOnShow>();
}

// A loading overlay, inactive until an exit activates it.
GameObject& overlay(GameObject& canvas, const std::string& name, Ref<Image>& bar) {
    auto& cover = LevelUi::cover(canvas, name, {0.02f, 0.04f, 0.08f, 1.f}, true);
    cover.addComponent<Modal>();
    label(cover, "Text", "LOADING...", {0.f, 60.f}, {600.f, 70.f}, 44, LevelUi::gold);
    // Hands the bar back through the reference parameter, so the caller can give it to its own
    // kind of loader.
    bar = LevelUi::fillBar(cover, "LoadingBar", {0.f, -40.f}, {600.f, 22.f}, LevelUi::goColor);
    return cover;
}

// The loader sits on the cover itself, so activating the cover is what brings the loader to life.
// This kind takes a list of bars and a fixed wait of 2 seconds.
GameObject& timedLoading(GameObject& canvas, const std::string& name, int sceneIndex) {
    Ref<Image> bar;
    auto& cover = overlay(canvas, name, bar);
    auto& loading = cover.addComponent<LoadingManager>();
    loading.LoadingBars = {bar};
    loading.LoadingSceneIndex = sceneIndex;
    loading.wait = 2.f;
    // Switched off last, once the loader has its bar, scene and wait.
    cover.setActive(false);
    return cover;
}

// Differs from the timed overlay in its loader, which takes a single bar and no wait.
GameObject& progressLoading(GameObject& canvas, const std::string& name, int sceneIndex) {
    Ref<Image> bar;
    auto& cover = overlay(canvas, name, bar);
    auto& loading = cover.addComponent<laodingScene>();
    loading._LoadingBar = bar;
    loading.LoadingSceneIndex = sceneIndex;
    cover.setActive(false);
    return cover;
}

void loadingOverlays(my::GameManager& manager) {
    // The 50 against the main canvas's 0 puts the loading covers above every menu.
    auto& canvas = LevelUi::canvas("LoadingCanvas", 50);
    // Restarting and going on load the same scene, because levels are told apart by the current
    // level's index and not by scene.
    manager.restartLoading = timedLoading(canvas, "RestartLoading", levelScene);
    manager.nextLevelLoading = timedLoading(canvas, "NextLevelLoading", levelScene);
    manager.shopLoading = progressLoading(canvas, "ShopLoading", hangarScene);
    manager.startMenuLoading = progressLoading(canvas, "StartMenuLoading", startMenuScene);
}

// The level comes into view out of the loading screen's dark over its first second.
void fadeIn(GameObject& canvas) {
    auto& cover = LevelUi::cover(canvas, "Fader", Color::black(), true);
    auto* picture = cover.getComponent<Image>();
    picture->raycastTarget = false;  // the briefing takes presses while it fades
    auto& fader = cover.addComponent<Fader>();
    fader.fadeImage = picture;
    auto opening = std::make_shared<AnimationClip>();
    opening->name = "levelOpening";
    opening->length = fadeInSeconds;
    // The clip samples nothing; it exists to fire this event at time 0, which starts the fade with
    // its full length. The fader has to be added first, as the event is bound to it.
    opening->events.push_back({0.f, listener(fader, &Fader::FadeIn, fadeInSeconds)});
    cover.addComponent<Animation>().clip = opening;
}

} // namespace

namespace LevelMenus {

// Expects manager.playerData to be set already, since the complete menu reads it. The empire asset
// is passed on to the briefing and is not used here afterwards.
Screens build(my::GameManager& manager, std::shared_ptr<const gameEmpire> empire) {
    Screens screens;
    auto& canvas = LevelUi::canvas("Canvas", 0);
    screens.canvas = *canvas.getComponent<Canvas>();
    // The manager and the returned Screens refer to the same canvas, and LevelGuidance starts its
    // path lookups from it.
    manager.mainCanvas = screens.canvas;
    hud(canvas, screens, manager);
    briefing(canvas, manager, std::move(empire));
    pauseFailAndTimesUp(canvas, manager);
    revive(canvas, manager);
    complete(canvas, manager);
    screens.blockOut = LevelUi::cover(canvas, "BlockOut", Color::black(), true);
    fadeIn(canvas);
    loadingOverlays(manager);
    return screens;
}

} // namespace LevelMenus
