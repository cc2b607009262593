#include "content/scenes/FootMissionPanels.h"

#include "content/art/Pictures.h"
#include "content/scenes/LoadingOverlay.h"
#include "content/scenes/UiKit.h"
#include "content/shooter/ShooterMissions.h"
#include "frontend/DifficuiltyController.h"
#include "frontend/MissionModeChoice.h"
#include "game/SceneSwitches.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/ScrollSnap.h"
#include "progression/LevelController.h"

#include <array>
#include <string>

using namespace engine;

namespace content {

namespace {

constexpr Color lockShade{0.f, 0.f, 0.f, 0.6f};

void buildModeButton(GameObject& panel, const std::string& name, const std::string& title, const std::string& line,
                     float x, std::function<void()> choose) {
    Button& button = UiKit::button(panel, name, title, {x, 40.f}, std::move(choose), {440.f, 220.f});
    button.transform().getChild(0).gameObject().getComponent<RectTransform>()->anchoredPosition = {0.f, 30.f};
    button.transform().getChild(0).gameObject().getComponent<Text>()->fontSize = 40;
    UiKit::label(button.gameObject(), "Line", line, {0.f, -50.f}, {400.f, 70.f}, 22).raycastTarget = false;
}

GameObject& buildModePanel(GameObject& canvas, MissionModeChoice& choice) {
    auto& panel = UiKit::fullPanel(canvas, "ModePanel", false);
    panel.addComponent<Modal>().onBack.addListener(choice, &MissionModeChoice::BackToMenu);
    UiKit::label(panel, "Title", "CHOOSE YOUR MISSIONS", {0.f, 230.f}, {900.f, 70.f}, 48);
    buildModeButton(panel, "FlightButton", "Flight missions", "Ten timed flights from your hangar", -250.f,
                    listener(choice, &MissionModeChoice::FlightMissions));
    buildModeButton(panel, "FootButton", "Missions on foot", "Ten missions with the weapons you buy", 250.f,
                    listener(choice, &MissionModeChoice::FootMissions));
    UiKit::button(panel, "BackButton", "Back", {0.f, -190.f}, listener(choice, &MissionModeChoice::BackToMenu),
                  {260.f, 64.f}, UiKit::quietButtonColor);
    return panel;
}

struct DifficultyChoice {
    const char* name;
    const char* title;
    const char* heading;
};
constexpr std::array<DifficultyChoice, 3> difficultyChoices{{
    {"EasyButton", "Easy", "EASY MISSIONS"},
    {"MediumButton", "Medium", "MEDIUM MISSIONS"},
    {"HardButton", "Hard", "HARD MISSIONS"},
}};

// Each button stores its difficulty before the level select opens and reads it.
GameObject& buildDifficultyPanel(GameObject& canvas, GameObject& modePanel, GameObject& levelSelect, Text& heading) {
    auto& panel = UiKit::fullPanel(canvas, "DifficultyPanel", false);
    auto& difficulty = panel.addComponent<DifficuiltyController>();
    UiKit::label(panel, "Title", "MISSIONS ON FOOT", {0.f, 230.f}, {900.f, 70.f}, 48);
    UiKit::label(panel, "Subtitle", "Choose the difficulty", {0.f, 160.f}, {900.f, 50.f}, 28);
    for (size_t i = 0; i < difficultyChoices.size(); ++i) {
        const DifficultyChoice& choice = difficultyChoices[i];
        Button& button = UiKit::button(panel, choice.name, choice.title, {-330.f + 330.f * float(i), 20.f},
                                       listener(difficulty, &DifficuiltyController::GameDifficulty, int(i)),
                                       {280.f, 120.f});
        button.onClick.addListener(
            [heading = Ref<Text>(heading), text = std::string(choice.heading)] { setLabel(heading, text); });
        button.onClick.addListener(listener(panel, &GameObject::setActive, false));
        button.onClick.addListener(listener(levelSelect, &GameObject::setActive, true));
    }
    auto& modal = panel.addComponent<Modal>();
    Button& back = UiKit::button(panel, "BackButton", "Back", {0.f, -190.f}, [] {}, {260.f, 64.f},
                                 UiKit::quietButtonColor);
    for (UiEvent<>* event : {&modal.onBack, &back.onClick}) {
        event->addListener(panel, &GameObject::setActive, false);
        event->addListener(modePanel, &GameObject::setActive, true);
    }
    return panel;
}

// A dark shade with a lock over the button while its level is closed; clicks pass to
// the button, which the level select makes non-interactable.
GameObject& buildLock(GameObject& button, Vector2 size) {
    auto& lock = UiKit::element(button, "Lock", {}, size);
    auto& shade = lock.addComponent<Image>();
    shade.color = lockShade;
    shade.raycastTarget = false;
    auto& badge = UiKit::element(lock, "Badge", {0.f, -52.f}, {64.f, 64.f}).addComponent<Image>();
    badge.sprite = Pictures::lockBadge();
    badge.raycastTarget = false;
    lock.setActive(false);
    return lock;
}

void buildLevelPage(GameObject& content, int level, LevelController& select) {
    auto& page = GameObject::create("Level" + std::to_string(level), &content.transform());
    page.addComponent<RectTransform>();
    const Vector2 size{260.f, 200.f};
    Button& button = UiKit::button(page, "Button", std::to_string(level), {0.f, 20.f},
                                   listener(select, &LevelController::LevelIndex, level), size);
    auto& number = *button.transform().getChild(0).gameObject().getComponent<Text>();
    number.fontSize = 72;
    number.getComponent<RectTransform>()->anchoredPosition = {0.f, 28.f};
    select.LockImages.push_back(&buildLock(button.gameObject(), size));
    select.LevelButtons.push_back(&button.gameObject());
    const std::string place = ShooterMissions::all()[size_t(level - 1)].place;
    UiKit::label(page, "Title", "Mission " + std::to_string(level) + ": " + place, {0.f, 170.f}, {700.f, 50.f}, 32);
}

ScrollSnap& buildLevelCarousel(GameObject& panel, LevelController& select) {
    auto& pager = UiKit::element(panel, "Levels", {0.f, -10.f}, {1280.f, 440.f});
    pager.addComponent<Image>().color = Color::clear();  // takes the drags between the buttons
    pager.addComponent<RectMask>();                       // the pages beside the one in view stay hidden
    auto& snap = pager.addComponent<ScrollSnap>();
    auto& content = GameObject::create("Content", &pager.transform());
    snap.content = &content.addComponent<RectTransform>();
    for (int level = 1; level <= int(ShooterMissions::all().size()); ++level) buildLevelPage(content, level, select);
    UiKit::button(panel, "PrevButton", "<", {-560.f, 10.f}, listener(snap, &ScrollSnap::previousScreen), {90.f, 120.f},
                  UiKit::quietButtonColor);
    UiKit::button(panel, "NextButton", ">", {560.f, 10.f}, listener(snap, &ScrollSnap::nextScreen), {90.f, 120.f},
                  UiKit::quietButtonColor);
    return snap;
}

GameObject& buildLevelSelect(GameObject& canvas, Text*& heading) {
    auto& panel = UiKit::fullPanel(canvas, "LevelSelectPanel", false);
    auto& select = panel.addComponent<LevelController>();
    heading = &UiKit::label(panel, "Heading", "", {0.f, 255.f}, {800.f, 60.f}, 44);
    select.MaxLevel = int(ShooterMissions::all().size());
    select._HorizontalScrollSnap = &buildLevelCarousel(panel, select);
    select.LevelSelecPanel = &panel;
    panel.addComponent<Modal>().onBack.addListener(select, &LevelController::BackButton);
    UiKit::button(panel, "BackButton", "Back", {-520.f, 255.f}, listener(select, &LevelController::BackButton),
                  {200.f, 56.f}, UiKit::quietButtonColor);
    return panel;
}

} // namespace

FootMissionPanels buildFootMissionPanels(GameObject& canvas, GameObject& mainPanel, SocailManager& social) {
    auto& choice = mainPanel.addComponent<MissionModeChoice>();
    auto& modePanel = buildModePanel(canvas, choice);
    Text* heading = nullptr;
    auto& levelSelect = buildLevelSelect(canvas, heading);
    auto& difficultyPanel = buildDifficultyPanel(canvas, modePanel, levelSelect, *heading);
    auto& loading = loadingOverlay(canvas, "ShooterLoading", "Loading the mission...",
                                   SceneManager::buildIndexOf("shooter"), LoadingKind::Progress);
    choice.MenuPanel = &mainPanel;
    choice.ModePanel = &modePanel;
    choice.DifficultyPanel = &difficultyPanel;
    choice.social = &social;
    auto& select = *levelSelect.getComponent<LevelController>();
    select.GameDifficultyPanel = &difficultyPanel;
    select.WeaponSelectionPanel = &loading;
    return {choice, modePanel, levelSelect, loading};
}

void placeWeaponSelection(const FootMissionPanels& panels, GameObject& weaponSelection) {
    panels.levelSelect.getComponent<LevelController>()->WeaponSelectionPanel = &weaponSelection;
}

} // namespace content
