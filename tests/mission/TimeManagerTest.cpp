/*
 * Checks the level countdown: its star rating, clock text, pausing, free mode, ticking sound,
 * single live instance and cash update. The build helper makes a TimeManager whose limit comes
 * from a level table, and the tests then move game time or set timeCounter directly. The pause
 * flag, maxTime and instance are static, so they are read through the class. Ticks are counted
 * from the plays that the silent audio backend records.
 */
#include "mission/TimeManager.h"

#include "mission/PlayerPositionManager.h"
#include "game/StoredKeys.h"
#include "game/gameEmpire.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <climits>

#include <memory>

using namespace engine;

namespace {

class Countdown : public testing::Test {
protected:
    void SetUp() override { engine.openEmptyScene("level"); }

    TimeManager& build(int limit, float tickAt = 0.f, bool freeMode = false) {
        auto levels = std::make_shared<gameEmpire>();
        // The limit sits at index 1 to match currentLevel. The 90 at index 0 would show up in
        // maxTime if the wrong entry were read.
        levels->levelTimes = {90, limit};
        PlayerPositionManager::currentLevel = 1;
        // The fields are wired before endConstruction, so the clock has its level table, label and
        // sound when it starts.
        engine.beginConstruction();
        auto& object = GameObject::create("TimeManager");
        auto& clock = object.addComponent<TimeManager>();
        clock.mgameEmpire = levels;
        clock.freeMode = freeMode;
        clock.tickSoundStartAt = tickAt;
        clock.timeText = &GameObject::create("clock").addComponent<Text>();
        auto& tick = object.addComponent<AudioSource>();
        tick.playOnAwake = false;
        tick.clip = std::make_shared<AudioClip>();
        // The name matters because ticks() picks out plays by it.
        tick.clip->name = "tick";
        tick.clip->samples.assign(100, 0.f);
        clock.tickSound = &tick;
        engine.endConstruction();
        return clock;
    }
    int ticks() {
        int count = 0;
        for (const auto& play : audioBackend().plays()) count += play.clip == "tick";
        return count;
    }
    // The cast is unchecked and holds only while the engine under test runs on the null backend.
    NullAudioBackend& audioBackend() { return static_cast<NullAudioBackend&>(engine.system<AudioSystem>().backend()); }

    Engine engine;
};

TEST_F(Countdown, StarThresholdsAreStrictFractionsOfTheLimit) {
    auto& clock = build(120);
    engine.runFrames(1);
    EXPECT_EQ(TimeManager::maxTime, 120.f);
    const struct {
        float left;
        int stars;
    } cases[] = {{61.f, 3}, {60.f, 2}, {31.f, 2}, {30.f, 1}, {-5.f, 1}};
    for (const auto& c : cases) {
        clock.timeCounter = c.left;
        EXPECT_EQ(clock.givingStars(), c.stars) << c.left;
    }
}

TEST_F(Countdown, ClockTextTruncatesSecondsOfTheNearestMillisecond) {
    auto& clock = build(120);
    const struct {
        float seconds;
        const char* text;
    } cases[] = {{119.9f, "00:01:59"}, {59.99f, "00:00:59"}, {59.9996f, "00:01:00"},
                 {3725.f, "01:02:05"}, {0.f, "00:00:00"}, {-5.f, "00:00:-05"}};
    for (const auto& c : cases) {
        EXPECT_EQ(clock.timeFormater(c.seconds), c.text) << c.seconds;
        EXPECT_EQ(clock.str, c.text);
    }
}

TEST_F(Countdown, RunsOnlyWhileReleasedAndRunningOutChangesOnlyTheLabel) {
    auto& clock = build(2);
    engine.runGameSeconds(1.f);
    EXPECT_FLOAT_EQ(clock.timeCounter, 2.f) << "paused from the start";
    TimeManager::isTimerPaused = false;
    engine.runGameSeconds(1.f);
    EXPECT_NEAR(clock.timeCounter, 1.f, 0.02f);
    EXPECT_EQ(clock.timeText->text, "00:00:01");
    // About 1 s was left, so the counter ends near -0.5. The label changes, but the clock is not
    // paused by running out.
    engine.runGameSeconds(1.5f);
    EXPECT_EQ(clock.timeText->text, "Time's UP");
    EXPECT_LT(clock.timeCounter, 0.f);
    EXPECT_FALSE(TimeManager::isTimerPaused);
    EXPECT_EQ(clock.givingStars(), 1);
}

TEST_F(Countdown, FreeModeCountsUpFromOneAndRatesThreeStars) {
    auto& clock = build(60, 0.f, true);
    engine.runGameSeconds(2.f);
    EXPECT_FALSE(TimeManager::isTimerPaused);
    // Free mode ignores the limit of 60: the count starts at 1 and reaches about 3 after two
    // seconds.
    EXPECT_EQ(TimeManager::maxTime, 1.f);
    EXPECT_NEAR(clock.timeCounter, 3.f, 0.05f);
    EXPECT_EQ(clock.givingStars(), 3);
}

TEST_F(Countdown, AShortLevelTicksEverySecondFromOneSecondAfterReleaseEvenWhenPausedAgain) {
    // The limit of 20 is already below the tick threshold of 30, so ticking can begin on release.
    // Ticks fall about 1, 2 and 3 s after it, and the last two come although the clock is paused
    // again.
    build(20, 30.f);
    engine.runGameSeconds(1.f);
    TimeManager::isTimerPaused = false;
    engine.runGameSeconds(0.95f);
    EXPECT_EQ(ticks(), 0);
    engine.runGameSeconds(0.1f);
    EXPECT_EQ(ticks(), 1);
    TimeManager::isTimerPaused = true;
    engine.runGameSeconds(2.f);
    EXPECT_EQ(ticks(), 3);
}

TEST_F(Countdown, ALongLevelNeverTicks) {
    build(90, 30.f);
    TimeManager::isTimerPaused = false;
    // About 85 s remain after this, still well above the threshold of 30.
    engine.runGameSeconds(5.f);
    EXPECT_EQ(ticks(), 0);
}

TEST_F(Countdown, ALaterCountdownRemovesItselfWhileTheFirstLives) {
    auto& first = build(20);
    // Keeps the object rather than the component, because the duplicate TimeManager is gone after
    // the next frame and a reference to it would dangle.
    GameObject& second = build(30).gameObject();
    engine.runFrames(1);
    EXPECT_EQ(TimeManager::instance, &first);
    EXPECT_EQ(second.getComponent<TimeManager>(), nullptr);
    engine.openEmptyScene("next");
    auto& third = build(40);
    EXPECT_EQ(TimeManager::instance, &third) << "the unloaded scene's countdown is not live";
}

TEST(CountdownCash, UpdatePlayerCashAddsToTheStoredCashAndStopsAtTheLimit) {
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, 250);
    TimeManager::updatePlayerCash(100);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::PLAYER_CASH), 350);
    // Adding 100 here would pass INT_MAX by 50, so the sum has to be clamped instead of wrapping
    // round.
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, INT_MAX - 50);
    TimeManager::updatePlayerCash(100);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::PLAYER_CASH), INT_MAX);
}

} // namespace
