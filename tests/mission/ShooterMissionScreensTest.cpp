/*
 * Plays shooter levels through their counters and checks which screens, hints and stored values
 * follow. Kills and finished tasks are reported to the enemy counter, and the results are read
 * from the UI controller, timer, hint panel and store. Progress is kept in PlayerPrefs, so a test
 * writes the values it needs before build creates the components. Panels open after delays in game
 * time, and the won and failed screens stop that time, which matters to a test that continues
 * after one.
 */
#include "actors/EnemyCounter.h"
#include "actors/TypeWritter.h"
#include "game/StoredKeys.h"
#include "mission/GamePlayNotificationController.h"
#include "mission/GamePlayUIController.h"
#include "mission/RuntimeNotification.h"
#include "mission/Timer.h"
#include "mission/playerPositionHoldar.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "progression/StoreController.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A shooter scene's screens: counter, timer, store, the UI controller with its panels and
// the won and failed panels' own typewriters, the hint panel and the runtime notification.
class ShooterMissionScreens : public testing::Test {
protected:
    void SetUp() override { engine.openEmptyScene("shooter"); }

    static GameObject& hidden(const std::string& name) {
        GameObject& object = GameObject::create(name);
        object.setActive(false);
        return object;
    }
    // Links a typewriter to its label and text. The won and failed panels carry theirs on the
    // hidden panel itself, so the text is typed after the panel is shown.
    static TypeWritter& typewriter(GameObject& on, Text& label, const std::string& text) {
        auto& writer = on.addComponent<TypeWritter>();
        writer._TextLabel = &label;
        writer.MyText = text;
        return writer;
    }

    // The level number is stored first, so that the components find it when they start. Calling
    // build twice in a test opens no new scene: the pointers then refer to the newest objects, and
    // stored values and the time scale carry over.
    void build(int levelNumber, int enemies, int tasks) {
        PlayerPrefs::setInt(StoredKeys::LevelNumber, levelNumber);
        engine.beginConstruction();
        store = &GameObject::create("Store").addComponent<StoreController>();
        counter = &GameObject::create("Counter").addComponent<EnemyCounter>();
        counter->TotalEnemies = enemies;
        counter->TaskTotal = tasks;
        // Tasks are stored from index 0, so level 1 uses Tasks[0].
        for (int level = 1; level <= 10; ++level) counter->Tasks.emplace_back(&hidden("Task" + std::to_string(level)));
        timer = &GameObject::create("Timer").addComponent<Timer>();
        timer->TimerPanel = &hidden("TimerPanel");
        ui = &GameObject::create("UI").addComponent<GamePlayUIController>();
        ui->GamePlayPanel = &GameObject::create("GamePlay");
        ui->PausePanel = &hidden("Pause");
        ui->LevelObjectPanel = &hidden("Briefing");
        ui->LevelObejctiveText = &GameObject::create("BriefingText").addComponent<Text>();
        typewriter(ui->gameObject(), *ui->LevelObejctiveText, "Go");
        GameObject& won = hidden("Won");
        ui->levelUpPanel = &won;
        ui->LevelUpText = &GameObject::create("WonText", &won.transform()).addComponent<Text>();
        ui->_LevelUpTypeWritter = &typewriter(won, *ui->LevelUpText, "Well done");
        ui->LevelUpButtons = {&hidden("Next")};
        GameObject& failed = hidden("Failed");
        ui->levelFailedPanel = &failed;
        ui->LevelFailText = &GameObject::create("FailText", &failed.transform()).addComponent<Text>();
        ui->_LevelFailTypeWritter = &typewriter(failed, *ui->LevelFailText, "Failed");
        hints = &GameObject::create("Hints").addComponent<GamePlayNotificationController>();
        hints->notificationPanel = &hidden("HintPanel");
        hints->_notificationText = &GameObject::create("HintText").addComponent<Text>();
        // Tests read the animator through hints->AnimatorComponent, which is not assigned here:
        // the controller has to find it when it starts.
        hints->_notificationText->gameObject().addComponent<Animator>();
        notification = &GameObject::create("Runtime").addComponent<RuntimeNotification>();
        engine.endConstruction();
        engine.runFrames(1);
    }

    bool shown(const Ref<GameObject>& object) const { return object->activeSelf(); }

    Engine engine;
    StoreController* store = nullptr;
    EnemyCounter* counter = nullptr;
    Timer* timer = nullptr;
    GamePlayUIController* ui = nullptr;
    GamePlayNotificationController* hints = nullptr;
    RuntimeNotification* notification = nullptr;
};

TEST_F(ShooterMissionScreens, TheLastEnemyOfALevelWithoutTasksWinsAndPaysForEveryKill) {
    build(1, 2, 0);
    EXPECT_TRUE(shown(ui->LevelObjectPanel));
    engine.runGameSeconds(0.2f);
    EXPECT_EQ(ui->LevelObejctiveText->text, "Go");
    ui->ObjectstartBtnClikck();
    counter->EnemyDec();
    counter->EnemyDec();
    // Each kill pays 100, so two enemies give 200. With no tasks in the level, the last kill also
    // wins it.
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat(StoredKeys::TotalScore), 200.f);
    EXPECT_TRUE(ui->LevelUpp);
    // The won panel opens about 2.5 s after the win: hidden at 2.4 s, shown at 2.6 s.
    engine.runGameSeconds(2.4f);
    EXPECT_FALSE(shown(ui->levelUpPanel));
    engine.runGameSeconds(0.2f);
    EXPECT_TRUE(shown(ui->levelUpPanel));
    EXPECT_FALSE(shown(ui->GamePlayPanel));
    EXPECT_FALSE(shown(ui->LevelUpButtons[0])) << "the buttons wait for the won text";
    engine.runGameSeconds(1.f);
    EXPECT_EQ(ui->LevelUpText->text, "Well done");
    EXPECT_TRUE(shown(ui->LevelUpButtons[0]));
    // Game time stands still once the text is complete and the button is shown.
    EXPECT_EQ(Time::timeScale(), 0.f);
    // The flag reads false although the text is finished, so it cannot be used afterwards to ask
    // whether typing is done.
    EXPECT_FALSE(ui->_LevelUpTypeWritter->TypingCompleted);
}

TEST_F(ShooterMissionScreens, AFailureAfterTheWinShowsNothingAndAWinAfterAFailureNeither) {
    build(1, 1, 0);
    counter->EnemyDec();
    // Whichever result comes first holds. The late failure must neither open its panel nor reach
    // its log line.
    ui->LevelFailMethod();
    engine.runGameSeconds(4.f);
    EXPECT_TRUE(shown(ui->levelUpPanel));
    EXPECT_FALSE(shown(ui->levelFailedPanel));
    EXPECT_FALSE(Log::contains("Level Fail is called"));

    // The won screen left the time scale at 0 and build does not restore it. Without this line
    // game time would not advance in the second half.
    Time::setTimeScale(1.f);
    build(1, 1, 0);
    ui->LevelFailMethod();
    counter->EnemyDec();
    engine.runGameSeconds(2.f);
    EXPECT_TRUE(Log::contains("Level Fail is called"));
    EXPECT_TRUE(shown(ui->levelFailedPanel));
    EXPECT_FALSE(shown(ui->levelUpPanel));
    EXPECT_EQ(ui->LevelFailText->text, "Failed");
    EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST_F(ShooterMissionScreens, TheTimerFailsTheLevelOnlyWhileTasksRemain) {
    build(1, 1, 1);
    // With a task left, the last kill does not win: it shows the task and its hint and starts the
    // countdown.
    counter->EnemyDec();
    EXPECT_TRUE(shown(counter->Tasks[0]));
    EXPECT_EQ(hints->_notificationText->text, "Hi, Look in Radar & Find SMG_ GUN Before TimeOut !");
    EXPECT_TRUE(shown(timer->TimerPanel));
    EXPECT_TRUE(shown(hints->notificationPanel));
    // 61 s outlasts the countdown of this level; steps of 0.1 s keep it to about 610 frames.
    engine.runGameSeconds(61.f, 0.1f);  // coarse frames: only the clock matters here
    EXPECT_TRUE(ui->TimeOut);
    EXPECT_TRUE(ui->LevelFaill);

    Time::setTimeScale(1.f);
    build(1, 1, 1);
    counter->EnemyDec();
    counter->TaskDec();
    EXPECT_TRUE(ui->LevelUpp);
    engine.runGameSeconds(1.f);
    // This countdown of 0.5 s runs out during the next second, but the level is already won and
    // must not time out. Both runs together take 2 s, which ends before the won panel opens and
    // stops game time.
    timer->startTimer(0.5f);
    engine.runGameSeconds(1.f);
    EXPECT_FALSE(ui->TimeOut);
}

// Level 4: enemies first, then the rocket launcher (no timer), then the tank against the clock.
TEST_F(ShooterMissionScreens, TwoTaskHintsFollowTheCounts) {
    build(4, 1, 2);
    counter->EnemyDec();
    EXPECT_EQ(hints->_notificationText->text, "FIND RPG ROCKET LAUNCHER TO DESTROY ENEMY TANK");
    EXPECT_FALSE(shown(timer->TimerPanel));
    EXPECT_TRUE(timer->stop);
    Animator& fade = *hints->AnimatorComponent;
    EXPECT_TRUE(fade.getBool("Play"));
    EXPECT_TRUE(fade.getBool("FadeIN"));
    // One of two tasks done: the hint changes to the second task and the timer that was stopped
    // now runs. The next call finishes the level.
    counter->TaskDec();
    EXPECT_EQ(hints->_notificationText->text, "FIND ARMY TANK & DESTROY IT WITH ROCKET LAUNCHER WITHIN TIME");
    EXPECT_TRUE(shown(timer->TimerPanel));
    EXPECT_FALSE(timer->stop);
    counter->TaskDec();
    EXPECT_TRUE(ui->LevelUpp);
    counter->TaskDec();  // none left: nothing more
    EXPECT_EQ(counter->TaskLeft, 0);
    // Hiding takes the panel away at once and also sets the fade-out flag on the animator.
    hints->HideGamePlayNotification();
    EXPECT_FALSE(shown(hints->notificationPanel));
    EXPECT_TRUE(fade.getBool("Fadeout"));
}

TEST_F(ShooterMissionScreens, ARuntimeNotificationShownTwiceHidesFiveSecondsAfterTheFirst) {
    build(1, 3, 1);
    notification->ShowRunTimeNotification("Enemy spotted");
    // Counted from the first call, the checks fall at 4.9 s and 5.1 s. The second call at 3 s
    // replaces the text but does not extend the time, which would otherwise last until 8 s.
    engine.runGameSeconds(3.f);
    notification->ShowRunTimeNotification("Reloading");
    EXPECT_EQ(hints->_notificationText->text, "Reloading");
    engine.runGameSeconds(1.9f);
    EXPECT_TRUE(shown(hints->notificationPanel));
    engine.runGameSeconds(0.2f);
    EXPECT_FALSE(shown(hints->notificationPanel));
}

// One press of the next level button: stored values before it, then those expected after it. The
// field counter is the unlock count of the chosen difficulty, and difficulty is 0, 1 or 2 because
// it also indexes the array of keys in the test.
struct UnlockCase {
    const char* name;
    int difficulty;
    int counter;
    int levelNumber;
    int storedLevelAfter;
    int counterAfter;
    int difficultyAfter;
};

class ShooterUnlock : public ShooterMissionScreens, public testing::WithParamInterface<UnlockCase> {};

TEST_P(ShooterUnlock, TheNextLevelRaisesTheCounterAndMovesTheDifficultyOn) {
    const UnlockCase& c = GetParam();
    static constexpr std::string_view counters[] = {StoredKeys::EasyLevelUnlock, StoredKeys::MediamLevelUnlock,
                                                    StoredKeys::HardLevelUnlock};
    PlayerPrefs::setInt(StoredKeys::Difficulty, c.difficulty);
    PlayerPrefs::setInt(counters[c.difficulty], c.counter);
    // LevelNumber is not written above because build stores it from its argument.
    build(c.levelNumber, 1, 0);
    // Called directly, without winning first, so the case depends on the stored numbers alone.
    ui->NextLevelButton();
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::ShowLevels), 1);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::LevelNumber), c.storedLevelAfter);
    EXPECT_EQ(PlayerPrefs::getInt(counters[c.difficulty]), c.counterAfter);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::Difficulty), c.difficultyAfter);
}

// Playing the newest level raises the count: level 3 with count 3 gives 4 and 4. Replaying level 2
// with count 5 moves to level 3 and leaves 5. After level 9 on the first two difficulties the next
// one starts at level 1, while the last goes on from 15 to 16.
INSTANTIATE_TEST_SUITE_P(
    Shooter, ShooterUnlock,
    testing::Values(UnlockCase{"EasyNinthLevelMovesToMedium", 0, 9, 9, 1, 10, 1},
                    UnlockCase{"EasyNewLevel", 0, 3, 3, 4, 4, 0},
                    UnlockCase{"ReplayingAnOldLevel", 0, 5, 2, 3, 5, 0},
                    UnlockCase{"MediumNinthLevelMovesToHard", 1, 9, 9, 1, 10, 2},
                    UnlockCase{"HardGrowsWithoutLimit", 2, 15, 15, 16, 16, 2}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(ShooterMissionScreens, TheStarterKitComesOncePerInstall) {
    PlayerPrefs::setFloat(StoredKeys::TotalScore, 250.f);
    PlayerPrefs::setInt(StoredKeys::HealthBoxes, 2);
    // Both visits share the stored values. If the second one gave the kit again, there would be 4
    // health boxes and not 3.
    for (int visit = 0; visit < 2; ++visit) {
        build(1, 3, 1);
        engine.beginConstruction();
        // Added after build has run a frame, so the store has already started when the kit is
        // handed out. The index is set before endConstruction, ahead of the holder's own start.
        GameObject::create("Holder").addComponent<playerPositionHoldar>().PlayerCurrentPosIndex = 1;
        engine.endConstruction();
        engine.runFrames(1);
    }
    // Two grenades charged (200 of 250 coins), the box then added without charge.
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::TotalGernades), 2);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::HealthBoxes), 3);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat(StoredKeys::TotalScore), 50.f);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::PlayerLevel1Once), 1);
}

TEST_F(ShooterMissionScreens, ConsumablesNeverGoBelowZero) {
    PlayerPrefs::setInt(StoredKeys::HealthBoxes, 3);
    build(2, 1, 1);
    store->ConsumeHealthBoxes(1);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::HealthBoxes), 2);
    // There are no grenades and no coins here, so both requests must leave the value at 0 and not
    // make it negative.
    store->ConsumeGernades(1);
    EXPECT_EQ(PlayerPrefs::getInt(StoredKeys::TotalGernades), 0);
    store->ConsumeCoins(1.f);
    EXPECT_FLOAT_EQ(store->totalScore, 0.f);
    store->PurchasCoins(100.f);
    // The high score is read after one more frame, which gives the store time to update it from
    // the new total of 100.
    engine.runFrames(1);
    EXPECT_FLOAT_EQ(PlayerPrefs::getFloat(StoredKeys::HighScore), 100.f);
}

} // namespace
