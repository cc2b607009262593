/*
 * Runs the menu scene, the rating panel, a page carousel and a parking marker in a live engine and
 * checks what a player would see. The menu tests put their objects into the builder for build
 * index 2, so the menu and the network checker exist only once start(2) has loaded that scene.
 * Tests set keys, stored numbers or the offline state, run frames where needed, then read back
 * panels, the opened URL and the time scale. The rating tests use an empty scene in an engine of
 * their own.
 */
#include "SceneFlowFixture.h"

#include "frontend/ChangeMyScreen.h"
#include "frontend/ConnectionavailabiltyModified.h"
#include "frontend/Helper.h"
#include "frontend/MainManueController.h"
#include "frontend/rateUsManager.h"
#include "game/Seam.h"
#include "game/ShortagePanel.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/widgets/ScrollSnap.h"

#include <vector>

using namespace engine;

namespace {

// Both pointers are null until start(2) runs the builder. They refer to objects of the current
// scene, so a further start(2) replaces them and copies taken before it must not be used.
class MainMenu : public SceneFlowFixture {
protected:
    MainManueController* menu = nullptr;
    ConnectionavailabiltyModified* checker = nullptr;

    void SetUp() override {
        builders[2] = [this] {
            auto panel = [](const char* name) {
                // Panels begin hidden, so one that is found active later was switched on after the
                // scene was built.
                auto& object = GameObject::create(name);
                object.setActive(false);
                return &object;
            };
            menu = &GameObject::create("Menu").addComponent<MainManueController>();
            menu->CurrentPanel = panel("MainPanel");
            menu->NextPanel = panel("LevelsPanel");
            menu->Exitpanel = panel("ExitPanel");
            menu->RateUSURL = "https://example.org/rate";
            checker = &GameObject::create("Network").addComponent<ConnectionavailabiltyModified>();
            checker->NonetworkPanel = panel("NoNetworkPanel");
        };
    }
    bool shown(const Ref<GameObject>& panel) { return panel->activeSelf(); }
};

TEST_F(MainMenu, ShowLevelsOneOpensTheLevelListOnceAndOtherValuesLeaveThePanels) {
    struct Case { int stored; bool mainShown; bool levelsShown; int after; };
    // A stored 1 opens the level list and is reset to 0, so the list opens once. A 0 shows the
    // main panel. A 7 matches neither, so both panels stay hidden and the 7 stays stored.
    for (const Case c : {Case{1, false, true, 0}, Case{0, true, false, 0}, Case{7, false, false, 7}}) {
        PlayerPrefs::setInt("ShowLevels", c.stored);
        // The first two cases both expect "ShowLevels==0" in the log, so without clearing it the
        // second could pass on the line left by the first.
        Log::clear();
        // start() replaces the engine, which gives each case a newly built scene with its panels
        // hidden again.
        start(2);
        engine().runFrames(1);
        EXPECT_EQ(shown(menu->CurrentPanel), c.mainShown) << c.stored;
        EXPECT_EQ(shown(menu->NextPanel), c.levelsShown) << c.stored;
        EXPECT_EQ(PlayerPrefs::getInt("ShowLevels"), c.after);
        EXPECT_TRUE(Log::contains("ShowLevels==" + std::to_string(c.after)));
    }
}

TEST_F(MainMenu, BackKeyOpensTheExitDialogOnlyOverTheFirstPanel) {
    start(2);
    auto& input = engine().system<InputSystem>();
    engine().runFrames(1);
    menu->PlayButtonClick();  // on the level list
    // The key stays down for two frames while the first panel is hidden, so neither the frame of
    // the press nor the one after it may open the dialog.
    input.setKey(KeyCode::Escape, true);
    engine().runFrames(2);
    EXPECT_FALSE(shown(menu->Exitpanel));

    // Escape is released for one frame with the first panel back. This shows that the panel alone
    // does not open the dialog, and it makes the next setKey a new press.
    input.setKey(KeyCode::Escape, false);
    menu->CurrentPanel->setActive(true);
    engine().runFrames(1);
    EXPECT_FALSE(shown(menu->Exitpanel));
    input.setKey(KeyCode::Escape, true);
    engine().runFrames(1);
    EXPECT_TRUE(shown(menu->Exitpanel));
    menu->NoExit();
    // Escape is let go before the frame runs, so the check sees only what NoExit() did.
    input.setKey(KeyCode::Escape, false);
    engine().runFrames(1);
    EXPECT_FALSE(shown(menu->Exitpanel));

    menu->YesExit();
    EXPECT_TRUE(Application::isQuitting());
}

TEST_F(MainMenu, LinksOpenOnlineAndShowTheHeldNoNetworkPanelOffline) {
    start(2);
    menu->RateUsBtnClick();
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.org/rate");

    // The same button now takes the other branch: the checker's panel appears and the time scale
    // drops to 0. Closing the panel has to put the scale back to 1, or the game would stay frozen.
    Application::setForceOffline(true);
    menu->RateUsBtnClick();
    EXPECT_TRUE(shown(checker->NonetworkPanel));
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.f);
    checker->CloseNonetworkPanel();
    EXPECT_FALSE(shown(checker->NonetworkPanel));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
}

// Stands in for the item store's shortage panel, which closes by hiding itself.
class ShortageStandIn : public Behaviour, public ShortagePanel {
public:
    // The checker reaches this through Seam<ShortagePanel>, so a hidden object proves that closing
    // the no-network panel went through the seam.
    void closeUnsuffienPanel() override { gameObject().setActive(false); }
};

TEST_F(MainMenu, ClosingTheNoNetworkPanelClosesTheShortagePanelBehindIt) {
    start(2);
    auto& shortage = GameObject::create("ShortagePanel");
    Seam<ShortagePanel>::connect(shortage.addComponent<ShortageStandIn>());
    checker->ShowNonetworkPanel();
    checker->CloseNonetworkPanel();
    EXPECT_FALSE(shortage.activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);

    // A frame follows destroy() so that the removal has taken effect before the second round. The
    // seam was connected to this object, and the call must now reach nothing.
    destroy(shortage);
    engine().runFrames(1);
    checker->ShowNonetworkPanel();
    checker->CloseNonetworkPanel();  // with the panel gone only the no-network panel closes
    EXPECT_FALSE(shown(checker->NonetworkPanel));
}

// Five stars with a limit of 3, where rateUs() takes a star index counted from zero.
class RatingPanel : public testing::Test {
protected:
    RatingPanel() {
        engine.openEmptyScene();
        panel = &GameObject::create("RateUsPanel").addComponent<rateUsManager>();
        panel->yellowStar = Sprite::fromTexture(std::make_shared<Texture>(1, 1), "yellow");
        panel->blackStar = Sprite::fromTexture(std::make_shared<Texture>(1, 1), "black");
        for (int i = 0; i < 5; ++i) panel->btns.push_back(&GameObject::create("Star").addComponent<Image>());
        panel->yourLimit = 3;
        panel->StorePageURL = "https://example.org/store";
        // The frame comes last, so whatever the panel does when it starts finds the stars, sprites
        // and limit already set.
        engine.runFrames(1);
    }
    // Gives one flag per star in the order of btns. Only a star holding the yellow sprite counts,
    // so a black star and one without a sprite both read as false.
    std::vector<bool> yellow() const {
        std::vector<bool> seen;
        for (const auto& star : panel->btns) seen.push_back(star->sprite == panel->yellowStar);
        return seen;
    }
    Engine engine;
    rateUsManager* panel;
};

// Index 2 colours stars 0, 1 and 2, because the chosen star is included. As 2 is below the limit
// of 3, ok() just hides the panel: no rate is stored and no page is opened.
TEST_F(RatingPanel, StarTwoOfFiveBelowTheLimitColoursThreeAndClosesWithoutStoring) {
    EXPECT_EQ(yellow(), (std::vector<bool>{false, false, false, false, false}));
    panel->rateUs(2);
    EXPECT_EQ(yellow(), (std::vector<bool>{true, true, true, false, false}));
    panel->ok();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_FALSE(PlayerPrefs::hasKey("rate"));
    EXPECT_EQ(Application::lastOpenedURL(), "");
}

// ok() leaves the panel open until a star has been chosen. Index 3 equals the limit of 3 and
// already counts as good, so ok() stores rate as 1, opens the store page and leaves press false.
TEST_F(RatingPanel, OkWithoutAStarDoesNothingAndAGoodRatingGoesToTheStore) {
    panel->ok();
    EXPECT_TRUE(panel->gameObject().activeSelf());
    panel->rateUs(3);
    panel->ok();
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_EQ(PlayerPrefs::getInt("rate"), 1);
    EXPECT_EQ(Application::lastOpenedURL(), "https://example.org/store");
    EXPECT_FALSE(panel->press);
}

// The limit is the last page index, not the number of pages: with three pages and a limit of 2 the
// carousel shows 1, 2, 0 and 1 after 5, 10, 15 and 20 seconds.
TEST_F(SceneFlowFixture, CarouselWithLimitTwoTurnsEveryFiveSecondsAndWrapsAround) {
    ScrollSnap* snap = nullptr;
    // The builder captures the local snap by reference, which works because start(2) runs it
    // before this function returns.
    builders[2] = [&] {
        auto& canvas = GameObject::create("Canvas");
        canvas.addComponent<RectTransform>();
        canvas.addComponent<Canvas>();
        auto& carousel = GameObject::create("Carousel", &canvas.transform());
        carousel.addComponent<RectTransform>().setRect({0.5f, 0.5f}, {}, {400, 200});
        auto& content = GameObject::create("Content", &carousel.transform());
        snap = &carousel.addComponent<ScrollSnap>();
        snap->content = &content.addComponent<RectTransform>();
        for (int i = 0; i < 3; ++i) GameObject::create("Page", &content.transform()).addComponent<RectTransform>();
        carousel.addComponent<ChangeMyScreen>().limit = 2;
    };
    start(2);
    std::vector<int> pages;
    for (int i = 0; i < 4; ++i) {
        run(5.f);
        // One more frame lets a turn that falls due right at the five second mark happen before
        // the page is read.
        engine().runFrames(1);
        pages.push_back(snap->currentPage());
    }
    EXPECT_EQ(pages, (std::vector<int>{1, 2, 0, 1}));
}

TEST_F(SceneFlowFixture, ParkingMarkerRemovesItselfInTheGarageAndGoesOutOnArrivalElsewhere) {
    // The same marker goes into both scenes. Scene 3, named Garage, has no park place, while scene
    // 4 has one 20 units ahead of the origin.
    auto marker = [] {
        auto& object = GameObject::create("Helper");
        object.addComponent<Helper>().DistanceToHide = 5.f;
        GameObject::create("Arrow", &object.transform()).addComponent<MeshRenderer>();
    };
    builders[3] = marker;
    builders[4] = [&] {
        marker();
        auto& park = GameObject::create("ParkPlace");
        park.tag = "ParkPlace";
        park.transform().setPosition({0.f, 0.f, 20.f});
    };
    start(3);
    engine().runFrames(2);
    EXPECT_EQ(GameObject::find("Helper"), nullptr);

    engine().loadSceneNow(4);
    run(0.1f);
    Helper* helper = GameObject::find("Helper")->getComponent<Helper>();
    ASSERT_TRUE(helper->Started);
    EXPECT_NEAR(helper->transform().forward().z, 1.f, 1e-4f);  // looking at the park place
    EXPECT_TRUE(helper->getComponentInChildren<MeshRenderer>()->enabled());
    // From z 17 to the park place at z 20 is 3 units, less than the DistanceToHide of 5, so the
    // arrow's renderer goes off. The marker object itself stays, as the lookup by path still finds
    // it.
    helper->transform().setPosition({0.f, 0.f, 17.f});
    engine().runFrames(1);
    EXPECT_FALSE(GameObject::find("Helper/Arrow")->getComponent<MeshRenderer>()->enabled());
}

} // namespace
