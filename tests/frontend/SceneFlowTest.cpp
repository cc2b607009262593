/*
 * Follows the launch from the consent screen through the splash to the start menu and checks how
 * long each scene is held. Scene 0 stays until the player answers or a stored answer is found,
 * then moves on after about two seconds, and the splash holds for about four. Two small switching
 * components are also checked to lead to build index 1.
 */
#include "../platform/prefs/ScratchFolder.h"
#include "SceneFlowFixture.h"

#include "frontend/GDPRScript.h"
#include "frontend/LoadNextLevel.h"
#include "frontend/SplashManager.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;

namespace {

class ConsentScreen : public SceneFlowFixture {
protected:
    void SetUp() override {
        builders[0] = [this] {
            auto& panel = GameObject::create("PrivacyPanel");
            consent = &GameObject::create("GDPR").addComponent<GDPRScript>();
            consent->PrivacyPenal = &panel;
            consent->PrivacyPolicyURL = "https://example.org/privacy";
        };
        builders[1] = [] { GameObject::create("Splash").addComponent<SplashManager>(); };
    }
    bool panelShown() { return consent->PrivacyPenal->activeSelf(); }
    GDPRScript* consent = nullptr;
};

TEST_F(ConsentScreen, FirstLaunchWaitsForAnAnswerThenTheSplashLeadsToTheMenu) {
    start(0);
    run(30.f);
    EXPECT_EQ(sceneName(), "zero");
    EXPECT_TRUE(panelShown());

    consent->AcceptGdprButton();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(PlayerPrefs::getInt("AdmobGdpr"), 1);
    EXPECT_EQ(PlayerPrefs::getInt("GDPRPenal"), 1);
    // The checks bracket the delay: 1.9 seconds is just short of two, and another 0.2 goes past
    // it. The 3.9 and 0.2 below do the same for the splash's four seconds.
    run(1.9f);
    EXPECT_EQ(sceneName(), "zero");
    run(0.2f);
    EXPECT_EQ(sceneName(), "one");
    run(3.9f);
    EXPECT_EQ(sceneName(), "one");
    run(0.2f);
    EXPECT_EQ(sceneName(), "startMenu");
}

TEST_F(ConsentScreen, LaterLaunchesHideThePanelAtOnceAndMoveOnAfterTwoSeconds) {
    // The answer has to be stored before start(0), since the panel is expected to be hidden as
    // soon as the scene has loaded.
    PlayerPrefs::setInt("GDPRPenal", 1);
    start(0);
    EXPECT_FALSE(panelShown());
    run(1.9f);
    EXPECT_EQ(sceneName(), "zero");
    run(0.2f);
    EXPECT_EQ(sceneName(), "one");
}

TEST_F(ConsentScreen, RejectingStillAnswersTheScreenAndTheAnswerIsOnDiskAtOnce) {
    ScratchFolder folder;
    PlayerPrefs::openFile(folder / "prefs.db");
    start(0);
    consent->RejectGdprButton();
    EXPECT_FALSE(panelShown());

    // A fresh read of the file is what the next launch would find.
    PlayerPrefs::openInMemory();
    PlayerPrefs::openFile(folder / "prefs.db");
    EXPECT_EQ(PlayerPrefs::getInt("GDPRPenal"), 1);
    // The default of -1 tells a stored 0 from a missing key, so a rejection must really be
    // written.
    EXPECT_EQ(PlayerPrefs::getInt("AdmobGdpr", -1), 0);
    run(2.1f);
    EXPECT_EQ(sceneName(), "one");
}

} // namespace

namespace {

// Kept for scenes that name either; each moves straight on to the splash at build index 1.
using OneStepSwitch = SceneFlowFixture;

TEST_F(OneStepSwitch, BothMoveOnToTheSplash) {
    for (const auto& add : std::vector<std::function<void()>>{
             [] { engine::GameObject::create("switch").addComponent<SceenChange>(); },
             [] { engine::GameObject::create("switch").addComponent<LoadNextLevel>(); }}) {
        // The scene runs whatever is in the slot when it loads, so the builder is set before
        // start(). The second pass replaces both the component and the engine.
        builders[5] = add;
        start(5);
        run(0.1f);
        EXPECT_EQ(engine().activeScene().buildIndex(), 1);
    }
}

} // namespace
