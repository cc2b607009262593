/*
 * Builds the menu screens that lead from the main panel to a mission on foot: mode, difficulty,
 * level and loading. The panels are made up front, and buttons move between them through the
 * choice and level scripts or through listeners added here that hide one panel and show the next.
 * The difficulty buttons also write the level select's heading. The weapon store can be slotted in
 * between level and loading afterwards, which needs the level buttons to exist already.
 */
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
#include <functional>
#include <string>
#include <utility>

using namespace engine;

namespace content {

namespace {

constexpr Color lockShade{0.f, 0.f, 0.f, 0.6f};
// The menu's aircraft shows through behind these panels, as behind the first one.
constexpr Color seeThrough{0.05f, 0.07f, 0.12f, 0.8f};
// The level window is 1080 wide, three of these, so the current page shows with one neighbour on
// each side.
constexpr float pageWidth = 360.f;

GameObject& menuPanel(GameObject& canvas, const std::string& name) {
    auto& panel = UiKit::fullPanel(canvas, name, false);
    panel.getComponent<Image>()->color = seeThrough;
    return panel;
}

void buildModeButton(GameObject& panel, const std::string& name, const std::string& title, const std::string& line,
                     float x, std::function<void()> choose) {
    Button& button = UiKit::button(panel, name, title, {x, 40.f}, std::move(choose), {440.f, 220.f});
    // The button's own caption is its child 0; it is enlarged and moved up 30 to leave room for
    // the second line at -50. A change to how UiKit builds buttons would break this lookup.
    auto& caption = *button.transform().getChild(0).gameObject().getComponent<Text>();
    caption.fontSize = 40;
    caption.getComponent<RectTransform>()->anchoredPosition = {0.f, 30.f};
    // Not a raycast target, so a click on the text still reaches the button.
    UiKit::label(button.gameObject(), "Line", line, {0.f, -50.f}, {400.f, 70.f}, 22).raycastTarget = false;
}

GameObject& buildModePanel(GameObject& canvas, MissionModeChoice& choice) {
    auto& panel = menuPanel(canvas, "ModePanel");
    // The back action and the Back button call the same method, so both leave in the same way.
    panel.addComponent<Modal>().onBack.addListener(choice, &MissionModeChoice::BackToMenu);
    UiKit::label(panel, "Title", "CHOOSE YOUR MISSIONS", {0.f, 230.f}, {900.f, 70.f}, 48);
    buildModeButton(panel, "FlightButton", "Flight missions", "Ten timed flights from your hangar", -250.f,
                    listener(choice, &MissionModeChoice::FlightMissions));
    buildModeButton(panel, "FootButton", "Missions on foot", "Ten missions, with weapons you buy", 250.f,
                    listener(choice, &MissionModeChoice::FootMissions));
    UiKit::button(panel, "BackButton", "Back", {0.f, -190.f}, listener(choice, &MissionModeChoice::BackToMenu),
                  {260.f, 64.f}, UiKit::quietButtonColor);
    return panel;
}

// An entry's position in the table is the difficulty number passed to GameDifficulty: Easy 0,
// Medium 1, Hard 2. Reordering the table changes what each button stores.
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
    auto& panel = menuPanel(canvas, "DifficultyPanel");
    auto& difficulty = panel.addComponent<DifficuiltyController>();
    UiKit::label(panel, "Title", "MISSIONS ON FOOT", {0.f, 230.f}, {900.f, 70.f}, 48);
    UiKit::label(panel, "Subtitle", "Choose the difficulty", {0.f, 160.f}, {900.f, 50.f}, 28);
    for (size_t i = 0; i < difficultyChoices.size(); ++i) {
        const DifficultyChoice& choice = difficultyChoices[i];
        Button& button = UiKit::button(panel, choice.name, choice.title, {-330.f + 330.f * float(i), 20.f},
                                       listener(difficulty, &DifficuiltyController::GameDifficulty, int(i)),
                                       {280.f, 120.f});
        // The text is copied and the label held through a Ref, since this runs long after the
        // function has returned.
        button.onClick.addListener(
            [heading = Ref<Text>(heading), text = std::string(choice.heading)] { setLabel(heading, text); });
        button.onClick.addListener(listener(panel, &GameObject::setActive, false));
        button.onClick.addListener(listener(levelSelect, &GameObject::setActive, true));
    }
    auto& modal = panel.addComponent<Modal>();
    // Made with an empty action, because the loop below gives it and the back event the same two
    // steps.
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
    auto& shade = UiKit::rounded(lock.addComponent<Image>());
    shade.color = lockShade;
    shade.raycastTarget = false;
    // The badge hugs the bottom of the button: at -88 and 56 tall it ends at -116, just inside the
    // edge at -120 of the 240 tall level button.
    auto& badge = UiKit::element(lock, "Badge", {0.f, -88.f}, {56.f, 56.f}).addComponent<Image>();
    badge.sprite = Pictures::lockBadge();
    badge.raycastTarget = false;
    // Starts hidden, so a level looks open until its lock is switched on.
    lock.setActive(false);
    return lock;
}

// One mission per page: its number and place on the button.
void buildLevelPage(GameObject& content, int level, LevelController& select) {
    auto& page = GameObject::create("Level" + std::to_string(level), &content.transform());
    page.addComponent<RectTransform>();
    const Vector2 size{300.f, 240.f};
    Button& button = UiKit::button(page, "Button", std::to_string(level), {},
                                   listener(select, &LevelController::LevelIndex, level), size);
    auto& number = *button.transform().getChild(0).gameObject().getComponent<Text>();
    number.fontSize = 80;
    number.getComponent<RectTransform>()->anchoredPosition = {0.f, 30.f};
    // Levels count from 1 and the mission list from 0, so level 1 reads entry 0. A level beyond
    // the list would read past its end.
    const std::string place = ShooterMissions::all()[size_t(level - 1)].place;
    UiKit::label(button.gameObject(), "Place", place, {0.f, -40.f}, {280.f, 40.f}, 26).raycastTarget = false;
    // Both lists grow together, one entry per page, so entry 0 in each belongs to level 1; the
    // pages must therefore be built in ascending order.
    select.LockImages.push_back(&buildLock(button.gameObject(), size));
    select.LevelButtons.push_back(&button.gameObject());
}

// The mission in view sits in the middle with its neighbours beside it; the window's
// mask hides the pages further out.
ScrollSnap& buildLevelCarousel(GameObject& panel, LevelController& select) {
    auto& window = UiKit::element(panel, "LevelWindow", {0.f, -10.f}, {1080.f, 300.f});
    window.addComponent<RectMask>();
    auto& pager = UiKit::element(window, "Levels", {}, {pageWidth, 300.f});
    pager.addComponent<Image>().color = Color::clear();  // takes the drags between the buttons
    auto& snap = pager.addComponent<ScrollSnap>();
    auto& content = GameObject::create("Content", &pager.transform());
    snap.content = &content.addComponent<RectTransform>();
    // The page count follows the mission list, so a new mission gets its page without a change
    // here.
    for (int level = 1; level <= int(ShooterMissions::all().size()); ++level) buildLevelPage(content, level, select);
    UiKit::button(panel, "PrevButton", "<", {-580.f, -10.f}, listener(snap, &ScrollSnap::previousScreen), {80.f, 120.f},
                  UiKit::quietButtonColor);
    UiKit::button(panel, "NextButton", ">", {580.f, -10.f}, listener(snap, &ScrollSnap::nextScreen), {80.f, 120.f},
                  UiKit::quietButtonColor);
    return snap;
}

// Hands the heading back through the reference, empty for now: the difficulty buttons fill it
// before they open this panel.
GameObject& buildLevelSelect(GameObject& canvas, Text*& heading) {
    auto& panel = menuPanel(canvas, "LevelSelectPanel");
    auto& select = panel.addComponent<LevelController>();
    heading = &UiKit::label(panel, "Heading", "", {0.f, 255.f}, {800.f, 60.f}, 44);
    UiKit::label(panel, "Hint", "Win a mission to open the next one", {0.f, 195.f}, {800.f, 40.f}, 24);
    select.MaxLevel = int(ShooterMissions::all().size());
    // Building the carousel also fills this controller's lock and button lists.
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
    // The level select comes before the difficulty panel, whose buttons need both it and its
    // heading; this call also sets the pointer that the next one dereferences.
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
    // The loading overlay holds this place until placeWeaponSelection puts the store's panel
    // there.
    select.WeaponSelectionPanel = &loading;
    return {choice, modePanel, levelSelect, loading};
}

// Puts the store between the level select and the loading overlay. Call it after
// buildFootMissionPanels, as it changes the controller and buttons made there. One store serves
// two routes, so the clicks that lead to it set its previous and next panels.
void placeWeaponSelection(const FootMissionPanels& panels, Store& store, Button& storeButton, GameObject& mainPanel) {
    auto& select = *panels.levelSelect.getComponent<LevelController>();
    select.WeaponSelectionPanel = store.Currentpanel;
    // Makes the listener for one route. It holds Refs rather than plain references and does
    // nothing if the store is gone when the click comes.
    auto route = [store = Ref<Store>(store)](GameObject& previous, GameObject& next) {
        return [store, previous = Ref<GameObject>(previous), next = Ref<GameObject>(next)] {
            if (!store) return;
            store->PrevPanel = previous;
            store->NextPanel = next;
        };
    };
    for (const Ref<GameObject>& level : select.LevelButtons)
        level->getComponent<Button>()->onClick.addListener(route(panels.levelSelect, panels.loading));
    // From the main menu both directions lead back to the menu, since no mission has been chosen
    // on this route.
    storeButton.onClick.addListener(route(mainPanel, mainPanel));
}

} // namespace content
