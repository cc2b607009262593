/*
 * Leaves a flight by four routes and checks that the main menu reached each time is alive. Every
 * case starts the flight the same way, then its route's function brings up a screen and the named
 * Home button is pressed there. The routes are plain functions on the fixture, so they can press
 * buttons and run its engine.
 */
#include "LevelSceneFixture.h"

#include "actors/DamagePackage.h"
#include "frontend/CirclingFlight.h"
#include "mission/GameManager.h"
#include "mission/TimeManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/widgets/ScrollSnap.h"

#include <functional>
#include <string>

using namespace engine;

namespace {

struct ExitRoute {
    const char* name;
    // From the flight to the screen whose Home button is pressed.
    std::function<void(LevelSceneFixture&)> reach;
    const char* homeButton;
};

class LevelExit : public LevelSceneFixture, public testing::WithParamInterface<ExitRoute> {};

// Whatever the level left behind, the menu that follows runs: its aircraft fly and its tips turn.
TEST_P(LevelExit, HomeReachesALiveMainMenu) {
    play(0);
    engine.runGameSeconds(3.f);
    press("Canvas/ObjectiveMenu/OkButton");
    GetParam().reach(*this);
    press(GetParam().homeButton);
    // The menu may take many frames to load, so this waits up to 900 and stops early once it is
    // there; the assertion below catches a wait in vain.
    for (int frame = 0; frame < 900 && engine.activeScene().name() != "startMenu"; ++frame) engine.runFrames(1);
    ASSERT_EQ(engine.activeScene().name(), "startMenu");
    engine.runGameSeconds(0.5f);
    // The time scale is static and outlives the scene: left at the pause's 0, it would freeze the
    // menu.
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(AudioListener::pause());
    auto* flight = findObjectOfType<CirclingFlight>();
    ASSERT_NE(flight, nullptr);
    const Vector3 before = flight->transform().position();
    auto* tips = findObjectOfType<ScrollSnap>();
    ASSERT_NE(tips, nullptr);
    const int page = tips->currentPage();
    engine.runGameSeconds(6.f);
    EXPECT_GT(Vector3::distance(flight->transform().position(), before), 10.f);
    EXPECT_NE(tips->currentPage(), page);
}

void pause(LevelSceneFixture& level) { level.press("Canvas/Hud/PauseButton"); }

// Leaves 0.05 s on the clock so that five frames are enough to run it out.
void runOutOfTime(LevelSceneFixture& level) {
    TimeManager::instance->timeCounter = 0.05f;
    level.engine.runFrames(5);
}

void crash(LevelSceneFixture& level) {
    TruckSwitchManager::instance->currentTruck->sendMessage(&DamageReceiver::ApplyDamage, DamagePackage{100000, nullptr});
    level.engine.runGameSeconds(8.f);  // the failure after 2 s, the revive offer's 5 s
}

// The Home button of the complete menu is reached by way of the claim, so the reward is claimed
// first.
void win(LevelSceneFixture& level) {
    my::GameManager::instance->levelComplete();
    level.engine.runGameSeconds(3.f);
    level.press("Canvas/CompleteMenu/ClaimButtons/ClaimButton");
    level.engine.runGameSeconds(3.f);
}

INSTANTIATE_TEST_SUITE_P(Level, LevelExit,
                         testing::Values(ExitRoute{"FromPause", pause, "Canvas/PauseMenu/HomeButton"},
                                         ExitRoute{"FromTimesUp", runOutOfTime, "Canvas/TimesUp/HomeButton"},
                                         ExitRoute{"FromFailed", crash, "Canvas/FailedMenu/HomeButton"},
                                         ExitRoute{"FromComplete", win, "Canvas/CompleteMenu/Buttons/HomeButton"}),
                         [](const auto& route) { return std::string(route.param.name); });

} // namespace
