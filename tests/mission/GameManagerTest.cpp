/*
 * Checks the course of a level as the controller steers it: briefing, flight, pause, failure, time
 * running out and the ways out. Most tests build the scene, run one frame so that the briefing
 * opens, and call readForGame() to start the flight before the event they are about. Results are
 * read from the panels and from state shared by the whole process: the clock, the countdown flag,
 * the audio listener and the stored preferences.
 */
#include "GameManagerScene.h"

#include "frontend/SettingController.h"
#include "game/StoredKeys.h"
#include "mission/TimeManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"

using namespace engine;
using my::GameManager;

namespace {

using LevelController = GameManagerScene;

TEST_F(LevelController, CreationHidesTheMenusAndTheFirstFrameOpensTheBriefing) {
    // Clock and menus start in the wrong state on purpose, so the checks prove that waking puts
    // them right.
    Time::setTimeScale(0.f);
    TimeManager::isTimerPaused = false;
    auto& m = build(0, [](GameManager& g) {
        for (auto* menu : {&g.pauseMenu, &g.levelFailedMenu, &g.RevivePanel, &g.levelCompleteMenu, &g.planeControls})
            (*menu)->setActive(true);
    });
    EXPECT_EQ(GameManager::instance, &m);
    EXPECT_EQ(Time::timeScale(), 1.f);
    for (auto* menu : {&m.pauseMenu, &m.levelFailedMenu, &m.RevivePanel, &m.levelCompleteMenu})
        EXPECT_FALSE(shown(*menu));
    // The briefing needs a first frame; waking alone does not open it.
    frames(1);
    EXPECT_TRUE(shown(m.objectiveMenu));
    EXPECT_FALSE(shown(m.planeControls));
    EXPECT_TRUE(TimeManager::isTimerPaused);

    m.readForGame();
    EXPECT_FALSE(shown(m.objectiveMenu));
    EXPECT_TRUE(shown(m.planeControls));
    EXPECT_FALSE(TimeManager::isTimerPaused);
    EXPECT_EQ(Time::timeScale(), 1.f);
}

// Whatever the player chose, the briefing mutes effects and flying turns them back on.
TEST_F(LevelController, TheBriefingStoresSoundOffAndTheOkControlStoresSoundOn) {
    GameObject::create("SettingController").addComponent<SettingController>();
    // The key holds 0 for sound on and 1 for off. Before each step the opposite of the expected
    // value is stored, so a step that wrote nothing would fail.
    PlayerPrefs::setInt(StoredKeys::Sound, 0);
    auto& m = build(0);
    frames(1);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::Sound), 1);
    PlayerPrefs::setInt(StoredKeys::Sound, 1);
    m.readForGame();
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::Sound), 0);
}

TEST_F(LevelController, OnlyTheLastLevelShowsTheBannerInsteadOfTheNextControl) {
    // With ten levels, 9 is the last index; 8 still has a level after it.
    const struct {
        int level;
        bool next;
    } cases[] = {{0, true}, {8, true}, {9, false}};
    for (const auto& c : cases) {
        engine.openEmptyScene("level");
        auto& m = build(c.level);
        frames(1);
        EXPECT_EQ(shown(m.nextBtn), c.next) << c.level;
        EXPECT_EQ(shown(m.congo), !c.next) << c.level;
    }
}

TEST_F(LevelController, PauseFreezesClockAndCountdownAndResumeReleasesThem) {
    auto& m = build();
    frames(1);
    // Starts the countdown, which the briefing had paused; otherwise the pause would change
    // nothing that the last check could see.
    m.readForGame();
    m.pauseGame();
    EXPECT_TRUE(shown(m.pauseMenu));
    EXPECT_EQ(Time::timeScale(), 0.f);
    EXPECT_TRUE(AudioListener::pause());
    EXPECT_TRUE(TimeManager::isTimerPaused);

    m.resumeGame();
    EXPECT_FALSE(shown(m.pauseMenu));
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(AudioListener::pause());
    EXPECT_FALSE(TimeManager::isTimerPaused);
}

TEST_F(LevelController, FailureShowsReviveOfferOrFailedMenuAndKeepsSoundOnlyWhenOnAndRunning) {
    // The listener keeps running only with sound stored as 0 and the clock moving; sound off or a
    // frozen clock pauses it. The revive offer decides which panel appears and has no effect on
    // the sound.
    const struct {
        bool revive;
        int sound;
        float timeScale;
        bool listenerPaused;
    } cases[] = {{false, 0, 1.f, false}, {true, 0, 1.f, false}, {false, 1, 1.f, true}, {false, 0, 0.f, true}};
    for (const auto& c : cases) {
        engine.openEmptyScene("level");
        auto& m = build(0, [&](GameManager& g) { g.IsWithReviveSystem = c.revive; });
        frames(1);
        m.readForGame();
        PlayerPrefs::setInt(StoredKeys::Sound, c.sound);
        Time::setTimeScale(c.timeScale);
        m.levelFailed();
        EXPECT_EQ(shown(m.RevivePanel), c.revive);
        EXPECT_EQ(shown(m.levelFailedMenu), !c.revive);
        EXPECT_TRUE(TimeManager::isTimerPaused);
        EXPECT_EQ(AudioListener::pause(), c.listenerPaused) << c.sound << " " << c.timeScale;
        // Failing leaves the clock as it was, neither freezing nor restarting it.
        EXPECT_EQ(Time::timeScale(), c.timeScale);
    }
}

TEST_F(LevelController, DeathFailsTheLevelAfterTwoSecondsOfGameTime) {
    auto& m = build();
    frames(1);
    m.readForGame();
    // This overload takes a delay in game seconds. 1.9 seconds pass, then 60 frozen frames that
    // must not count, then 0.15 more, for 2.05 in all.
    m.levelFailed(2.0f);
    seconds(1.9f);
    EXPECT_FALSE(shown(m.levelFailedMenu));
    Time::setTimeScale(0.f);
    frames(60);
    EXPECT_FALSE(shown(m.levelFailedMenu)) << "a frozen clock holds the delay";
    Time::setTimeScale(1.f);
    seconds(0.15f);
    EXPECT_TRUE(shown(m.levelFailedMenu));
}

TEST_F(LevelController, TimesUpStopsTheGame) {
    auto& m = build();
    frames(1);
    m.readForGame();
    m.timesUpNow();
    EXPECT_TRUE(shown(m.timesUp));
    EXPECT_TRUE(TimeManager::isTimerPaused);
    EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST_F(LevelController, ExitsActivateTheirLoadingScreenAndMoveOnOneLevelOnlyForward) {
    // Each row pairs an exit with the loading screen it must show, through member pointers, so one
    // loop serves them all. From level 3, the next level and the shop move on to 4, while restart
    // and both ways to the menu stay at 3.
    const struct {
        void (GameManager::*exit)();
        Ref<GameObject> GameManager::*loading;
        int levelAfter;
    } cases[] = {{&GameManager::restartGame, &GameManager::restartLoading, 3},
                 {&GameManager::nextLevel, &GameManager::nextLevelLoading, 4},
                 {&GameManager::GoToShop, &GameManager::shopLoading, 4},
                 {&GameManager::backToMain, &GameManager::startMenuLoading, 3},
                 {&GameManager::Home, &GameManager::startMenuLoading, 3}};
    for (const auto& c : cases) {
        engine.openEmptyScene("level");
        auto& m = build(3);
        frames(1);
        Time::setTimeScale(0.5f);
        (m.*c.exit)();
        EXPECT_TRUE(shown(m.*c.loading));
        EXPECT_EQ(PlayerPositionManager::currentLevel, c.levelAfter);
    }
}

TEST_F(LevelController, ForwardExitsRepeatTheUnlockAndRestoreTheClock) {
    auto& m = build(4);
    frames(1);
    // Menu open and clock frozen, as a player could leave them, so that the exit has both to undo.
    m.levelCompleteMenu->setActive(true);
    Time::setTimeScale(0.f);
    m.nextLevel();
    EXPECT_FALSE(shown(m.levelCompleteMenu));
    EXPECT_EQ(Time::timeScale(), 1.f);
    // levelComplete() was not called here, so the unlock comes from nextLevel() itself. Leaving
    // level 4 opens index 5, whose flag is levelSix because the flag names count from one.
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::levelSix), 1);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::level), 5);
}

} // namespace
