/*
 * Builds the start menu: the backdrop, the main panel with its buttons, and the panels these open,
 * such as settings, store, daily reward, house advert and quit. One MainManueController receives
 * many of the presses and holds the panels it switches between, so buildStartMenuScene creates it
 * first and fills in its panel fields as each one is built. Panels made later on a canvas lie over
 * earlier ones, which makes the order of the calls matter. A second canvas with a higher order
 * carries the two panels that must cover everything else.
 */
#include "content/OutwardLinks.h"
#include "ads/GameAds.h"
#include "content/AdSettings.h"
#include "content/scenes/FootMissionPanels.h"
#include "content/scenes/FrontEndScenes.h"
#include "content/scenes/MenuBackdrop.h"
#include "content/scenes/PersistentObjects.h"
#include "content/scenes/LoadingOverlay.h"
#include "content/scenes/UiKit.h"
#include "content/scenes/WeaponStorePanel.h"
#include "frontend/ChangeMyScreen.h"
#include "frontend/ConnectionavailabiltyModified.h"
#include "frontend/DifficuiltyController.h"
#include "frontend/MainManueController.h"
#include "frontend/QUALITYTAKER.h"
#include "frontend/SettingPanel.h"
#include "frontend/SocailManager.h"
#include "frontend/adLink.h"
#include "frontend/openLink.h"
#include "content/scenes/GuidanceHands.h"
#include "mission/setFinalTutorialPref.h"
#include "mission/tutorialManager.h"
#include "frontend/buttonPressed.h"
#include "frontend/loadNextScene.h"
#include "frontend/rateUsManager.h"
#include "frontend/toggleManager.h"
#include "progression/ROTATEWHEELIFCOINS.h"
#include "progression/Store.h"
#include "progression/StoreController.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/ImageType.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Modal.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "platform/widgets/DailyReward.h"
#include "platform/widgets/ScrollSnap.h"

#include <array>
#include <string>
#include <vector>

using namespace engine;

namespace content {

namespace {

// Sorting order of the second canvas. It has to stay above that of the menu's own canvas.
constexpr int overlayOrder = 10;

constexpr const char* keyMap =
    "Arrows / W S A D   pitch and roll\n"
    "Q / E   yaw\n"
    "Shift / Ctrl  or  R / F   throttle\n"
    "Space   fire        X   second weapon\n"
    "C   camera      B   look back      G   landing gear\n"
    "Escape   back / pause";

// Each tip becomes a page under Content, which the ScrollSnap moves inside the masked panel. A new
// tip needs only a new string and the array's size.
void buildCarousel(GameObject& parent) {
    auto& carousel = UiKit::panel(parent, "Carousel", {330.f, 50.f}, {480.f, 220.f});
    carousel.addComponent<RectMask>();  // the pages beside the current one stay hidden
    auto& content = GameObject::create("Content", &carousel.transform());
    auto& snap = carousel.addComponent<ScrollSnap>();
    snap.content = &content.addComponent<RectTransform>();
    const std::array<const char*, 3> tips{"Fly through every checkpoint before the clock runs out.",
                                          "Land gently: gear down, throttle back, nose up a little.",
                                          "Spend your cash in the hangar on new aircraft and upgrades."};
    for (size_t i = 0; i < tips.size(); ++i) {
        auto& page = GameObject::create("Page" + std::to_string(i + 1), &content.transform());
        page.addComponent<RectTransform>();
        UiKit::label(page, "Tip", tips[i], {}, {440.f, 180.f}, 24);
    }
    // The limit is the index of the last page, not the number of pages: three tips give 2.
    carousel.addComponent<ChangeMyScreen>().limit = int(tips.size()) - 1;
}

// The name of a settings row, on the left of its control.
void rowLabel(GameObject& panel, const std::string& name, const std::string& text, float y) {
    UiKit::label(panel, name + "Label", text, {-380.f, y}, {160.f, 50.f}, 28);
}

// The key is used twice, as the row's visible label and as the name toggleManager works with.
// Changing the wording on screen would therefore change the setting's name as well.
void buildSettingToggle(GameObject& panel, const std::string& name, const std::string& key, float y) {
    rowLabel(panel, name, key, y);
    auto& object = GameObject::create(name, &panel.transform());
    object.addComponent<RectTransform>().setRect({0.5f, 0.5f}, {-250.f, y}, {70.f, 50.f});
    UiKit::rounded(object.addComponent<Image>()).color = UiKit::quietButtonColor;
    auto& control = object.addComponent<Toggle>();
    auto& manager = object.addComponent<toggleManager>();
    manager.toggleName = key;
    // ON and OFF lie on the same spot, so toggleManager must show only one of them at a time. It
    // is called on each change of the toggle.
    manager.on = &UiKit::label(object, "On", "ON", {}, {70.f, 50.f}, 24).gameObject();
    manager.off = &UiKit::label(object, "Off", "OFF", {}, {70.f, 50.f}, 24).gameObject();
    control.onValueChanged.addListener(manager, &toggleManager::toggleImage);
}

// Each quality button, its press, and where the chooser keeps the button and its mark.
struct QualityChoice {
    // The last three fields are pointers to members. They name a method and two fields of
    // QUALITYTAKER without an object, and buildQualityButton applies them to the panel's one
    // chooser.
    const char* name;
    void (QUALITYTAKER::*press)();
    Ref<buttonPressed> QUALITYTAKER::*button;
    Ref<GameObject> QUALITYTAKER::*mark;
};
// One row per quality keeps a button, its handler and its mark together. A new quality needs its
// own method and two fields in QUALITYTAKER, and the array's size raised.
constexpr std::array<QualityChoice, 3> qualityChoices{{
    {"Low", &QUALITYTAKER::LowButton, &QUALITYTAKER::low, &QUALITYTAKER::one},
    {"Medium", &QUALITYTAKER::MediumButton, &QUALITYTAKER::medium, &QUALITYTAKER::two},
    {"High", &QUALITYTAKER::HighButton, &QUALITYTAKER::high, &QUALITYTAKER::three},
}};

void buildQualityButton(GameObject& panel, QUALITYTAKER& quality, const QualityChoice& choice, float x) {
    Button& button = UiKit::button(panel, std::string(choice.name) + "Button", choice.name, {x, 40.f},
                                   listener(quality, choice.press), {140.f, 50.f});
    // Stores the new component in the field this row names; for Low that is quality.low.
    quality.*choice.button = &button.gameObject().addComponent<buttonPressed>();
    auto& mark = GameObject::create("Mark", &button.transform());
    mark.addComponent<RectTransform>().setRect({0.5f, 0.f}, {0.f, -4.f}, {120.f, 6.f});
    mark.addComponent<Image>().color = {1.f, 0.8f, 0.2f, 1.f};
    // Marks start hidden, and the chooser shows the one that belongs to the current quality.
    mark.setActive(false);
    quality.*choice.mark = &mark;
}

void buildQualityButtons(GameObject& panel) {
    rowLabel(panel, "Quality", "Quality", 40.f);
    auto& quality = panel.addComponent<QUALITYTAKER>();
    // The buttons land at x = -210, -60 and 90. At 140 wide they keep a gap of 10, and a fourth
    // would reach into the key map, which starts at x = 10.
    for (size_t i = 0; i < qualityChoices.size(); ++i)
        buildQualityButton(panel, quality, qualityChoices[i], -210.f + 150.f * float(i));
}

Dropdown& buildDifficultyDropdown(GameObject& panel, SettingPanel& settings) {
    rowLabel(panel, "Difficulty", "Difficulty", -40.f);
    auto& object = GameObject::create("DifficultyDropdown", &panel.transform());
    object.addComponent<RectTransform>().setRect({0.5f, 0.5f}, {-140.f, -40.f}, {280.f, 50.f});
    UiKit::rounded(object.addComponent<Image>()).color = UiKit::quietButtonColor;
    auto& difficulty = object.addComponent<Dropdown>();
    // The choice is reported by position, so Easy is 0, Medium 1 and Hard 2. Reordering the
    // options would change what an already stored difficulty means.
    difficulty.options = {"Easy", "Medium", "Hard"};
    // The caption starts with the text of the first option, to match a dropdown that still stands
    // at 0.
    difficulty.captionText = &UiKit::label(object, "Caption", "Easy", {}, {280.f, 50.f}, 26);
    difficulty.onValueChanged.addListener(settings, &SettingPanel::DifficultyIndex);
    return difficulty;
}

GameObject& buildSettingsPanel(GameObject& canvas, GameObject& mainPanel) {
    auto& panel = UiKit::panel(canvas, "SettingsPanel", {}, {1000.f, 640.f}, false);
    auto& settings = panel.addComponent<SettingPanel>();
    settings.mainPanel = &mainPanel;
    // Escape and the Back button call the same method, so leaving the panel has the same effect
    // either way.
    panel.addComponent<Modal>().onBack.addListener(settings, &SettingPanel::BackBtn);
    UiKit::label(panel, "Title", "Settings", {0.f, 275.f}, {600.f, 60.f}, 40);
    buildSettingToggle(panel, "SoundToggle", "Sound", 190.f);
    buildSettingToggle(panel, "MusicToggle", "Music", 120.f);
    buildQualityButtons(panel);
    settings.DifficultyDropDown = &buildDifficultyDropdown(panel, settings);
    UiKit::label(panel, "KeyMap", keyMap, {250.f, -115.f}, {480.f, 190.f}, 20).alignment = TextAnchor::MiddleLeft;
    auto& skip = panel.addComponent<setFinalTutorialPref>();
    UiKit::button(panel, "SkipTutorialButton", "Skip the tutorial", {-250.f, -150.f},
                  listener(skip, &setFinalTutorialPref::setPref), {300.f, 56.f}, UiKit::quietButtonColor);
    UiKit::button(panel, "BackButton", "Back", {0.f, -250.f}, listener(settings, &SettingPanel::BackBtn));
    return panel;
}

// Four days a line: the panel's own wrap would split a day from its prize.
std::string prizeList(const std::vector<int>& prizes) {
    // Kept apart from the panel so that the line breaks depend only on the position of a day.
    constexpr size_t daysPerLine = 4;
    std::string list;
    for (size_t i = 0; i < prizes.size(); ++i) {
        // The separator goes before an entry, so the text neither starts nor ends with one. With
        // seven prizes the break comes at i = 4, which puts days 1 to 4 on the first line and 5 to
        // 7 on the second. An empty list gives an empty text.
        if (i > 0) list += i % daysPerLine == 0 ? "\n" : "   ";
        list += "Day " + std::to_string(i + 1) + ": " + std::to_string(prizes[i]);
    }
    return list;
}

GameObject& buildDailyRewardPanel(GameObject& canvas) {
    auto& panel = UiKit::panel(canvas, "DailyRewardPanel", {}, {760.f, 440.f}, false);
    // Closing only hides the panel, so the same one can be opened again later.
    panel.addComponent<Modal>().onBack.addListener(panel, &GameObject::setActive, false);
    UiKit::label(panel, "Title", "Daily reward", {0.f, 170.f}, {600.f, 60.f}, 40);
    auto& reward = panel.addComponent<DailyReward>();
    reward.prizes = {100, 200, 300, 500, 800, 1200, 2000};
    reward.currencyKey = "PLAYER_CASH";
    // The text is made from the very list the reward pays from, so the two can't disagree.
    UiKit::label(panel, "Prizes", prizeList(reward.prizes), {0.f, 90.f}, {720.f, 80.f}, 20);
    reward.statusText = &UiKit::label(panel, "Status", "", {0.f, 10.f}, {700.f, 50.f}, 28);
    reward.claimButton =
        &UiKit::button(panel, "ClaimButton", "Claim", {-150.f, -140.f}, listener(reward, &DailyReward::claim));
    UiKit::button(panel, "CloseButton", "Close", {150.f, -140.f}, listener(panel, &GameObject::setActive, false),
                  {260.f, 64.f}, UiKit::quietButtonColor);
    return panel;
}

GameObject& buildExitPanel(GameObject& canvas, MainManueController& menu) {
    auto& panel = UiKit::panel(canvas, "ExitPanel", {}, {640.f, 300.f}, false);
    panel.addComponent<Modal>();  // Escape is what opens it; only No closes it
    UiKit::label(panel, "Title", "Do you really want to quit?", {0.f, 70.f}, {600.f, 60.f}, 34);
    UiKit::button(panel, "YesButton", "Yes", {-150.f, -60.f}, listener(menu, &MainManueController::YesExit));
    UiKit::button(panel, "NoButton", "No", {150.f, -60.f}, listener(menu, &MainManueController::NoExit), {260.f, 64.f},
                  UiKit::quietButtonColor);
    return panel;
}

void buildNoNetworkPanel(GameObject& canvas) {
    // The checker has an object of its own, because hiding the panel would switch off a component
    // that sat on it. It gets the panel at the end, once it is complete.
    auto& checker = GameObject::create("Connection").addComponent<ConnectionavailabiltyModified>();
    auto& panel = UiKit::panel(canvas, "NoNetworkPanel", {}, {640.f, 300.f}, false);
    panel.addComponent<Modal>().onBack.addListener(checker, &ConnectionavailabiltyModified::CloseNonetworkPanel);
    UiKit::label(panel, "Title", "No internet connection", {0.f, 70.f}, {600.f, 60.f}, 34);
    UiKit::button(panel, "CloseButton", "OK", {0.f, -60.f},
                  listener(checker, &ConnectionavailabiltyModified::CloseNonetworkPanel));
    checker.NonetworkPanel = &panel;
}

// The way to the reward wheel: the orchestrator opens its panel, the wheel's gate picks
// the spin or the not-enough-cash panel.
void openRewardWheel(SocailManager& social) {
    // The panel is opened first and the gate is looked for afterwards. If no gate is found,
    // nothing more happens.
    social.showSpinWheel();
    if (auto* gate = findObjectOfType<ROTATEWHEELIFCOINS>()) gate->CheckIfCoin();
}

void buildHouseAd(GameObject& mainPanel) {
    // The button starts with an empty handler because the component that should answer the click
    // sits on the button itself and can't exist before it. The real listener is added at the end.
    auto& button = UiKit::button(mainPanel, "HouseAd", "", {330.f, -100.f}, [] {}, {200.f, 76.f}, Color::white());
    auto& house = button.gameObject().addComponent<GameAds>();
    // This must come before the picture is set, since the first entry of AllAdsTextures is read
    // right after it.
    AdSettings::configure(house);
    button.gameObject().getComponent<Image>()->sprite = house.AllAdsTextures.front();
    button.gameObject().getComponent<Image>()->type = ImageType::Simple;
    button.onClick.addListener(listener(house, &GameAds::DownloadBtnClick));
}

// The menu's own advert for another of our games: its close control comes only after a
// few seconds; the picture and the link below it open their pages without the network check.
GameObject& buildHouseAdPanel(GameObject& canvas) {
    auto& panel = UiKit::panel(canvas, "HouseAdPanel", {}, {760.f, 500.f}, false);
    auto& ad = panel.addComponent<adLink>();
    UiKit::label(panel, "Title", "Try our other games", {0.f, 195.f}, {600.f, 60.f}, 40);
    // Picture and address come from one offer, so the picture shown always matches the page it
    // opens. The white tint leaves the picture's colours as they are.
    const AdSettings::HouseAdOffer featured = AdSettings::featuredHouseAd();
    auto& picture = UiKit::button(panel, "Picture", "", {0.f, 45.f},
                                  listener(ad, &adLink::OpenLink, featured.storeAddress), {440.f, 220.f}, Color::white());
    picture.gameObject().getComponent<Image>()->sprite = featured.picture;
    picture.gameObject().getComponent<Image>()->type = ImageType::Simple;
    auto& links = panel.addComponent<openLink>();
    UiKit::button(panel, "AllGamesButton", "All our games", {-150.f, -170.f},
                  listener(links, &openLink::openThisLink, std::string(OutwardLinks::moreGames)), {260.f, 64.f},
                  UiKit::quietButtonColor);
    auto& close = UiKit::button(panel, "CloseButton", "Close", {150.f, -170.f},
                                listener(panel, &GameObject::setActive, false), {260.f, 64.f}, UiKit::quietButtonColor);
    // Hidden until adLink, which is given the control on the next line, brings it out.
    close.gameObject().setActive(false);
    ad.closeButton = &close.gameObject();
    // Escape closes it too, but not before its close control has come.
    Ref<GameObject> shown(panel), closeControl(close.gameObject());
    // The handler holds Refs and tests them before use, so it does nothing once either object is
    // gone. While the close control is still inactive, Escape has no effect.
    panel.addComponent<Modal>().onBack.addListener([shown, closeControl] {
        if (shown && closeControl && closeControl->activeSelf()) shown->setActive(false);
    });
    return panel;
}

// The two buttons that get further work after the main panel is built: Play gains a second
// listener, and Store is passed on to the weapon selection.
struct MainButtons {
    Button& play;
    Button& store;
};

MainButtons buildMainPanel(GameObject& mainPanel, MainManueController& menu, loadNextScene& scenes,
                           SocailManager& social, tutorialManager& hands, GameObject& houseAdPanel) {
    UiKit::label(mainPanel, "Title", "FLIGHT GAME", {0.f, 240.f}, {900.f, 100.f}, 72);
    const float left = -330.f;
    Button& play = UiKit::button(mainPanel, "PlayButton", "Play", {left, 140.f},
                                 listener(menu, &MainManueController::PlayButtonClick), {340.f, 90.f});
    // Hand number 0 of the tutorial service; the level-selection screen uses another number for
    // its own.
    GuidanceHands::point(hands, 0, play.gameObject());
    UiKit::button(mainPanel, "SettingsButton", "Settings", {left, 45.f},
                  listener(menu, &MainManueController::SettingBtnClick));
    // The store covers the menu: its weapons show through its clear face.
    Button& store = UiKit::button(mainPanel, "StoreButton", "Store", {left, -30.f},
                                  listener(menu, &MainManueController::StoreBtnClick));
    // Runs as a second listener on the same click, in addition to the controller's own handling.
    // Whatever closes the store has to show the main panel again.
    store.onClick.addListener(listener(mainPanel, &GameObject::setActive, false));
    UiKit::button(mainPanel, "DailyRewardButton", "Daily reward", {left, -105.f},
                  listener(scenes, &loadNextScene::ShowDailyRewardPanel));
    UiKit::button(mainPanel, "QuitButton", "Quit", {left, -180.f}, listener(menu, &MainManueController::QuitBtnClick),
                  {260.f, 64.f}, UiKit::quietButtonColor);

    // Clear of the banner strip along the bottom.
    const float row = -175.f;
    // The small buttons form a grid with columns at 40, 250 and 460 and rows at -175 and -243. At
    // 200 by 56 they keep 10 between columns and 12 between rows.
    UiKit::button(mainPanel, "MoreGamesButton", "More games", {40.f, row},
                  listener(menu, &MainManueController::MoreGamesBtnClick), {200.f, 56.f}, UiKit::quietButtonColor);
    UiKit::button(mainPanel, "RateButton", "Rate", {250.f, row}, listener(social, &SocailManager::rateUs),
                  {200.f, 56.f}, UiKit::quietButtonColor);
    UiKit::button(mainPanel, "PrivacyButton", "Privacy", {460.f, row},
                  listener(menu, &MainManueController::PrivacyBtnClick), {200.f, 56.f}, UiKit::quietButtonColor);
    UiKit::button(mainPanel, "ShareButton", "Share", {250.f, row - 68.f},
                  listener(menu, &MainManueController::ShareBtnClick), {200.f, 56.f}, UiKit::quietButtonColor);
    // The handler keeps a Ref instead of a plain reference, so a press after the manager has been
    // destroyed is ignored.
    UiKit::button(mainPanel, "WheelButton", "Lucky wheel", {40.f, row - 68.f},
                  [social = Ref<SocailManager>(social)] {
                      if (social) openRewardWheel(*social);
                  },
                  {200.f, 56.f}, UiKit::quietButtonColor);
    UiKit::button(mainPanel, "OurGamesButton", "Our games", {460.f, row - 68.f},
                  listener(houseAdPanel, &GameObject::setActive, true), {200.f, 56.f}, UiKit::quietButtonColor);
    buildCarousel(mainPanel);
    buildHouseAd(mainPanel);
    return {play, store};
}

// The addresses are set once here, taken from OutwardLinks, so the buttons only need to call the
// controller.
MainManueController& buildMenuController() {
    auto& menu = GameObject::create("MainMenu").addComponent<MainManueController>();
    menu.MoreGamesURL = std::string(OutwardLinks::moreGames);
    menu.RateUSURL = std::string(OutwardLinks::rating);
    menu.PrivacyPolicyURL = std::string(OutwardLinks::privacyPolicy);
    return menu;
}

} // namespace

void buildStartMenuScene() {
    UiKit::paceAsMenu();
    buildPersistentObjects();
    MenuBackdrop::build();
    auto& canvas = UiKit::canvas();
    auto& menu = buildMenuController();
    // The scene loader and the managers added below share the controller's object and so live and
    // end together with it.
    auto& scenes = menu.gameObject().addComponent<loadNextScene>();

    auto& mainPanel = UiKit::fullPanel(canvas, "MainPanel");
    mainPanel.getComponent<Image>()->color = Color::clear();  // the backdrop shows through
    auto& social = menu.gameObject().addComponent<SocailManager>();
    // Over the main panel's controls, under the dialogs that open from them.
    auto& houseAdPanel = buildHouseAdPanel(canvas);
    // The house advert panel is passed in because the Our games button opens it directly, without
    // going through the controller.
    const MainButtons buttons =
        buildMainPanel(mainPanel, menu, scenes, social, GuidanceHands::service(), houseAdPanel);
    // Play leads from this panel to the mode panel set as NextPanel below, so both fields must be
    // filled before the menu is used.
    menu.CurrentPanel = &mainPanel;
    const FootMissionPanels footMissions = buildFootMissionPanels(canvas, mainPanel, social);
    menu.NextPanel = &footMissions.modePanel;
    // Added only now, since the mission choice is built after the main panel. It joins the
    // controller's PlayButtonClick on the button and doesn't replace it.
    buttons.play.onClick.addListener(listener(footMissions.choice, &MissionModeChoice::PlayChosen));
    // The hangar is found by name and loaded through the timed overlay as soon as something shows
    // this panel.
    social.loading = &loadingOverlay(canvas, "LoadingPanel", "Loading the hangar...", SceneManager::buildIndexOf("Garage"),
                                     LoadingKind::Timed);
    menu.SettingPanel = &buildSettingsPanel(canvas, mainPanel);
    // The store and its coin controller have to come in this order, because
    // WeaponStorePanel::build takes the controller.
    auto& coins = menu.gameObject().addComponent<StoreController>();
    coins.IsAdReady = true;
    menu.StorePanel = &WeaponStorePanel::build(canvas, coins, mainPanel, mainPanel);
    // Needs the store panel from the line above: its Store component is dereferenced without a
    // test, so the panel must carry one.
    placeWeaponSelection(footMissions, *menu.StorePanel->getComponent<Store>(), buttons.store, mainPanel);
    scenes.DailyRewardPanel = &buildDailyRewardPanel(canvas);
    // Over every menu panel: the shortage panel, and the no-network panel its videos may open.
    auto& overlay = UiKit::canvas(overlayOrder);
    overlay.name = "Overlay";
    WeaponStorePanel::buildShortagePanel(overlay);
    buildNoNetworkPanel(overlay);
    // Built last on the menu's canvas, so the question about quitting lies over the other menu
    // panels, though still under the overlay canvas.
    menu.Exitpanel = &buildExitPanel(canvas, menu);
}

} // namespace content
