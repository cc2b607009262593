/*
 * Builds the shooter's whole interface on one canvas. The build function makes the canvas, then
 * each helper adds one panel and stores pointers to its parts in the controller, hint controller
 * or timer it was given, while readouts for the caller go back in Built. Labels whose words change
 * are created empty: mission texts are handed to typewriter components, and the rest is left to
 * whoever holds the pointers. Buttons are bound to the controller's methods as they are made, so
 * the controller has to exist before this runs.
 */
#include "content/shooter/ShooterPanels.h"

#include "actors/MiniMapView.h"
#include "actors/TypeWritter.h"
#include "content/art/Pictures.h"
#include "content/level/LevelUi.h"
#include "content/scenes/LoadingOverlay.h"
#include "content/scenes/UiKit.h"
#include "mission/GamePlayNotificationController.h"
#include "mission/GamePlayUIController.h"
#include "mission/ShooterTexts.h"
#include "mission/Timer.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/widgets/MiniMap.h"
#include "progression/InAppCoins.h"
#include "progression/scoretext.h"

using namespace engine;

namespace ShooterPanels {

namespace {

constexpr int menuScene = 2;

// The hint's label fades in and out by its animator's flags.
void fadeAnimator(Text& label) {
    auto& animator = label.gameObject().addComponent<Animator>();
    // Makes a clip that moves the label's alpha in a straight line over 0.4 seconds. For FadeIn, t
    // = 0.1 gives 0 + 1 * 0.25 = 0.25; the min holds the final alpha if t runs past the end.
    auto fade = [&label](const std::string& name, float from, float to) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = 0.4f;
        // The clip outlives this function, so it keeps a Ref and tests it on each sample instead
        // of holding on to the plain reference.
        Ref<Text> text = &label;
        clip->sample = [text, from, to](GameObject&, float t) {
            if (text) text->color.a = from + (to - from) * std::min(1.f, t / 0.4f);
        };
        return clip;
    };
    // Hidden has no clip, so this state leaves the alpha alone.
    animator.addState("Hidden");
    animator.addState("FadeIn", fade("FadeIn", 0.f, 1.f));
    animator.addState("Fadeout", fade("Fadeout", 1.f, 0.f));
    // The third argument is the flag and the second the state, and here they differ in case: code
    // that drives the hint sets "FadeIN" to reach "FadeIn".
    animator.addTransition("", "FadeIn", "FadeIN", true);
    animator.addTransition("", "Fadeout", "Fadeout", true);
}

// Puts a writer on the given object and tells it which label to fill and with what. The okButton
// may be null: the briefing passes its start button, while the won and failed panels pass none.
TypeWritter& typewriter(GameObject& on, Text& label, const std::string& text, GameObject* okButton) {
    auto& writer = on.addComponent<TypeWritter>();
    writer._TextLabel = &label;
    writer.MyText = text;
    writer.OkButon = okButton;
    return writer;
}

// Builds the in-game panel and shares out its parts: the panel goes to ui, the clock to timer, the
// hint to hints, and the readouts to built.
void gameplay(GamePlayUIController& ui, GamePlayNotificationController& hints, Timer& timer, GameObject& canvas,
              Built& built) {
    // Between the banner strips, each reading pinned to its own edge of the window.
    GameObject& play = content::UiKit::safeLayer(canvas, "GamePlay");
    ui.GamePlayPanel = &play;
    LevelUi::picture(play, "Crosshair", Pictures::crosshair(), {0.f, 0.f}, {44.f, 44.f});
    LevelUi::button(play, "PauseButton", "II", {-590.f, 265.f}, listener(ui, &GamePlayUIController::PauseBtnClick),
                    LevelUi::quietColor, {70.f, 60.f});
    // Health is an Image because it is a bar, while the weapon, kit and enemy readouts are Text.
    // All four labels and bars reach the caller only through built, which must fill the empty
    // ones.
    built.health = &LevelUi::fillBar(play, "Health", {-430.f, -280.f}, {300.f, 22.f}, Color::rgb8(80, 210, 90));
    built.weapon = &LevelUi::label(play, "Weapon", "", {430.f, -270.f}, {400.f, 36.f}, 26);
    built.kit = &LevelUi::label(play, "Kit", "", {0.f, -285.f}, {700.f, 30.f}, 20);
    GameObject& count = LevelUi::panel(play, "Enemies", {-440.f, 265.f}, {220.f, 56.f});
    LevelUi::label(count, "Title", "Enemies", {-50.f, 0.f}, {110.f, 40.f}, 20);
    built.enemies = &LevelUi::label(count, "Count", "", {50.f, 0.f}, {100.f, 40.f}, 26, LevelUi::gold);
    GameObject& clock = LevelUi::panel(play, "TimerPanel", {0.f, 265.f}, {170.f, 60.f}, false);
    timer.TimerPanel = &clock;
    timer._TimerLabel = &LevelUi::label(clock, "Time", "", {}, {160.f, 50.f}, 34, LevelUi::gold);
    GameObject& hint = LevelUi::panel(play, "HintPanel", {0.f, 190.f}, {900.f, 70.f}, false);
    hints.notificationPanel = &hint;
    Text& hintText = LevelUi::label(hint, "Hint", "", {}, {880.f, 60.f}, 24);
    hints._notificationText = &hintText;
    // The fade acts on the text alone; the hint panel behind it has no animator here.
    fadeAnimator(hintText);
    auto& mapObject = GameObject::create("Radar", &play.transform());
    // MiniMap and its view share the Radar object. The view reads the map through the reference
    // set below, so both components are needed.
    auto& map = mapObject.addComponent<MiniMap>();
    map.range = 70.f;
    auto& view = mapObject.addComponent<MiniMapView>();
    view.map = map;
    view.disc = Pictures::disc();
    view.arrow = Pictures::arrow();
    // Runs after every widget has been added to the panel. Put new widgets above this call, so
    // that they are already children when it runs.
    content::UiKit::pinToEdges(play, content::UiKit::safeSize);
}

// The objective label stays empty and the text goes to the writer, which sits on the canvas and
// not on this panel, unlike the writers for the won and failed panels.
void briefing(GamePlayUIController& ui, GameObject& canvas, const std::string& text) {
    GameObject& panel = LevelUi::panel(canvas, "Briefing", {0.f, 0.f}, {900.f, 420.f}, false);
    ui.LevelObjectPanel = &panel;
    LevelUi::label(panel, "Title", "MISSION BRIEFING", {0.f, 160.f}, {800.f, 50.f}, 36, LevelUi::gold);
    ui.LevelObejctiveText = &LevelUi::label(panel, "Objective", "", {0.f, 20.f}, {820.f, 200.f}, 26);
    Button& ok = LevelUi::button(panel, "OkButton", "START", {0.f, -150.f},
                                 listener(ui, &GamePlayUIController::ObjectstartBtnClikck), LevelUi::goColor);
    // START begins inactive and its object is handed to the writer. Nothing else in this builder
    // turns it on.
    ok.gameObject().setActive(false);
    // Dereferences the label stored in ui a few lines above, so that assignment has to come first.
    typewriter(canvas, *ui.LevelObejctiveText, text, &ok.gameObject());
}

// Only the panel pointer is stored, because the texts here are fixed and the three buttons act
// through their listeners.
void pause(GamePlayUIController& ui, GameObject& canvas) {
    GameObject& panel = LevelUi::panel(canvas, "Pause", {0.f, 0.f}, {520.f, 420.f}, false);
    ui.PausePanel = &panel;
    LevelUi::label(panel, "Title", "PAUSED", {0.f, 150.f}, {400.f, 60.f}, 40);
    LevelUi::button(panel, "ResumeButton", "RESUME", {0.f, 50.f}, listener(ui, &GamePlayUIController::ResumeBtnClick),
                    LevelUi::goColor);
    LevelUi::button(panel, "ReplayButton", "REPLAY", {0.f, -40.f}, listener(ui, &GamePlayUIController::ReplayBtnClick));
    LevelUi::button(panel, "HomeButton", "HOME", {0.f, -130.f}, listener(ui, &GamePlayUIController::HomeBtClick),
                    LevelUi::quietColor);
}

// What the mission earned and the balance it leaves, for the weapon store.
void coinsRow(GameObject& panel, float y) {
    LevelUi::picture(panel, "CoinIcon", Pictures::coin(), {-250.f, y}, {40.f, 40.f});
    LevelUi::label(panel, "EarnedLabel", "Earned", {-160.f, y}, {120.f, 40.f}, 24);
    Text& earned = LevelUi::label(panel, "Earned", "", {-60.f, y}, {110.f, 40.f}, 28, LevelUi::gold);
    // The component sits on the very label it is given, as InAppCoins does below. Both labels
    // start empty and no number is written to them here.
    earned.gameObject().addComponent<scoretext>().ScoreText = &earned;
    LevelUi::label(panel, "CoinsLabel", "Coins", {70.f, y}, {110.f, 40.f}, 24);
    Text& balance = LevelUi::label(panel, "Coins", "", {190.f, y}, {140.f, 40.f}, 28, LevelUi::gold);
    balance.gameObject().addComponent<InAppCoins>()._CoinsCount = &balance;
}

void won(GamePlayUIController& ui, GameObject& canvas, const std::string& text) {
    GameObject& panel = LevelUi::panel(canvas, "LevelUp", {0.f, 0.f}, {760.f, 440.f}, false);
    ui.levelUpPanel = &panel;
    LevelUi::label(panel, "Title", "MISSION COMPLETE", {0.f, 160.f}, {700.f, 60.f}, 42, LevelUi::gold);
    ui.LevelUpText = &LevelUi::label(panel, "Text", "", {0.f, 60.f}, {680.f, 110.f}, 26);
    // The controller keeps the writer as well as the label. The null means no button is tied to
    // the writer; the two buttons are tracked in LevelUpButtons instead.
    ui._LevelUpTypeWritter = &typewriter(panel, *ui.LevelUpText, text, nullptr);
    coinsRow(panel, -50.f);
    Button& next = LevelUi::button(panel, "NextButton", "NEXT LEVEL", {-150.f, -140.f},
                                   listener(ui, &GamePlayUIController::NextLevelButton), LevelUi::goColor);
    Button& home = LevelUi::button(panel, "HomeButton", "HOME", {150.f, -140.f},
                                   listener(ui, &GamePlayUIController::HomeBtClick), LevelUi::quietColor);
    // Both buttons start hidden and are listed so that the controller can reach them. The list is
    // appended to and not cleared, so building twice with the same controller would keep the
    // earlier entries in front.
    for (Button* button : {&next, &home}) {
        button->gameObject().setActive(false);
        ui.LevelUpButtons.emplace_back(&button->gameObject());
    }
}

// Laid out like the won panel, but its buttons are neither hidden nor listed, so REPLAY and HOME
// are there as soon as the panel shows.
void failed(GamePlayUIController& ui, GameObject& canvas, const std::string& text) {
    GameObject& panel = LevelUi::panel(canvas, "LevelFailed", {0.f, 0.f}, {760.f, 440.f}, false);
    ui.levelFailedPanel = &panel;
    LevelUi::label(panel, "Title", "MISSION FAILED", {0.f, 160.f}, {700.f, 60.f}, 42, LevelUi::warnColor);
    ui.LevelFailText = &LevelUi::label(panel, "Text", "", {0.f, 50.f}, {680.f, 120.f}, 26);
    ui._LevelFailTypeWritter = &typewriter(panel, *ui.LevelFailText, text, nullptr);
    LevelUi::button(panel, "ReplayButton", "REPLAY", {-150.f, -140.f},
                    listener(ui, &GamePlayUIController::ReplayBtnClick), LevelUi::goColor);
    LevelUi::button(panel, "HomeButton", "HOME", {150.f, -140.f}, listener(ui, &GamePlayUIController::HomeBtClick),
                    LevelUi::quietColor);
}

} // namespace

Built build(GamePlayUIController& ui, GamePlayNotificationController& hints, Timer& timer, const ShooterTexts& texts,
            int levelNumber) {
    Built built;
    GameObject& canvas = LevelUi::canvas("Canvas", 0);
    built.canvas = &canvas;
    gameplay(ui, hints, timer, canvas, built);
    // Level numbers count from 1: level 1 reads briefings[0]. Zero, a negative number or one past
    // the last briefing gives an empty text instead of an out-of-range read.
    const std::string* brief = levelNumber >= 1 && levelNumber <= int(texts.briefings.size())
                                   ? &texts.briefings[size_t(levelNumber - 1)]
                                   : nullptr;
    briefing(ui, canvas, brief ? *brief : std::string());
    pause(ui, canvas);
    won(ui, canvas, texts.won);
    failed(ui, canvas, texts.failed);
    // This scene's index is looked up by name, so it follows a change in the scene order. The
    // menu's index is the fixed menuScene and has to be changed by hand.
    const int here = SceneManager::buildIndexOf("shooter");
    ui.LoadingPanelBack = &content::loadingOverlay(canvas, "LoadingBack", "LOADING", menuScene, content::LoadingKind::Progress);
    ui.LoadingPanelCurrent = &content::loadingOverlay(canvas, "LoadingAgain", "LOADING", here, content::LoadingKind::Progress);
    return built;
}

} // namespace ShooterPanels
