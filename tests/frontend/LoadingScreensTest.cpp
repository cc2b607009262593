/*
 * Tries out two loading screens, one that runs on a timer and one that follows the progress of the
 * load. Each test registers a builder for scene 0, starts that scene, sets how long a load should
 * seem to take and activates the screen. It then runs time and checks the bar, the clock and the
 * scene that is current.
 */
#include "SceneFlowFixture.h"

#include "frontend/LoadingManager.h"
#include "frontend/laodingScene.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {

class LoadingScreens : public SceneFlowFixture {
protected:
    // Set when start() runs the builder for scene 0, so they are null until then. They point at
    // that scene's objects; once a test has moved on to another scene it reads only the scene name
    // and the log.
    Image* bar = nullptr;
    LoadingManager* timed = nullptr;
    laodingScene* progress = nullptr;

    // Scene 0 holds an inactive timed loading screen that leads to scene 3 (or the one given).
    void withTimedScreen(float wait, int leadsTo = 3) {
        builders[0] = [this, wait, leadsTo] {
            auto& screen = GameObject::create("Loading");
            // Switched off before the component is added, so its fields are filled in before it
            // wakes and begins to load.
            screen.setActive(false);
            bar = &GameObject::create("Bar", &screen.transform()).addComponent<Image>();
            bar->fillAmount = 0.f;
            timed = &screen.addComponent<LoadingManager>();
            timed->LoadingBars = {bar};
            timed->LoadingSceneIndex = leadsTo;
            timed->wait = wait;
        };
    }

    // Scene 0 holds an inactive progress loading screen that leads to the scene given.
    void withProgressScreen(int leadsTo) {
        builders[0] = [this, leadsTo] {
            auto& screen = GameObject::create("Loading");
            screen.setActive(false);
            bar = &screen.addComponent<Image>();
            progress = &screen.addComponent<laodingScene>();
            progress->_LoadingBar = bar;
            progress->LoadingSceneIndex = leadsTo;
        };
    }
};

TEST_F(LoadingScreens, TimedScreenWaitsForItsActivationThenStaysFiveSecondsAfterAFastLoad) {
    withTimedScreen(2.f);
    start(0);
    engine().setSimulatedLoadSeconds(0.1f);
    run(3.f);
    EXPECT_EQ(sceneName(), "zero");
    EXPECT_FALSE(timed->AsyOp);

    Time::setTimeScale(0.f);  // a paused level: the screen sets the clock going again
    timed->gameObject().setActive(true);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.f);
    // The load itself is done after 0.1 seconds and is then held at 0.9. After 5 seconds the old
    // scene is still current, after 5.3 the new one is.
    run(5.f);
    EXPECT_EQ(sceneName(), "zero");
    EXPECT_FLOAT_EQ(timed->AsyOp->progress, 0.9f);
    run(0.3f);
    EXPECT_EQ(sceneName(), "Garage");
}

TEST_F(LoadingScreens, TimedBarsFillOnTimeAloneWhateverTheLoadDoes) {
    withTimedScreen(2.f);
    start(0);
    engine().setSimulatedLoadSeconds(60.f);  // a load far slower than the bar
    timed->gameObject().setActive(true);
    run(1.f);
    // 1 of the 2 seconds gives half a bar, and 2.05 seconds fill it, while the 60-second load has
    // barely begun.
    EXPECT_NEAR(bar->fillAmount, 0.5f, 0.02f);
    run(1.05f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1.f);
    EXPECT_LT(timed->AsyOp->progress, 0.1f);
    EXPECT_EQ(sceneName(), "zero");
}

TEST_F(LoadingScreens, ProgressScreenFollowsTheLoadAndLetsTheSceneInOnlyAtExactlyPointNine) {
    withProgressScreen(3);
    start(0);
    engine().setSimulatedLoadSeconds(1.f);
    progress->gameObject().setActive(true);
    EXPECT_TRUE(Log::contains("Code over Loading"));
    EXPECT_TRUE(Log::contains("No error over"));

    run(0.5f);
    // Half of a 1-second load, which counts up to 0.9 while held back, gives 0.45.
    EXPECT_NEAR(bar->fillAmount, 0.45f, 0.03f);
    EXPECT_FALSE(progress->AsyOp->allowSceneActivation);
    // Just short of 0.9 still holds the scene back.
    progress->AsyOp->progress = 0.8999f;
    // So slow a load adds next to nothing in 0.05 seconds, which keeps the progress at the value
    // set by hand.
    engine().setSimulatedLoadSeconds(1e6f);
    run(0.05f);
    EXPECT_FALSE(progress->AsyOp->allowSceneActivation);
    EXPECT_EQ(sceneName(), "zero");

    engine().setSimulatedLoadSeconds(0.f);  // the engine jumps to its held-back 0.9
    run(0.05f);
    EXPECT_EQ(sceneName(), "Garage");
}

TEST_F(LoadingScreens, AScreenLeadingToASceneMissingFromTheBuildReturnsToTheMainMenu) {
    for (bool timedScreen : {true, false}) {
        SCOPED_TRACE(timedScreen ? "timed" : "progress");
        if (timedScreen) withTimedScreen(2.f, 9);
        else withProgressScreen(9);
        start(0);
        // The cast gives both branches a common type, which the conditional expression needs to
        // bind to one reference.
        Behaviour& screen = timedScreen ? static_cast<Behaviour&>(*timed) : *progress;
        screen.gameObject().setActive(true);
        run(0.1f);
        EXPECT_EQ(sceneName(), "startMenu");
        EXPECT_TRUE(Log::contains("Scene with build index 9 is not in the build settings"));
    }
}

} // namespace
