/*
 * Runs the script command `fly` through the parser and runner on a real engine and compares the
 * returned message. An empty string means every line held; otherwise the text names the line, the
 * command and the reason. Each test prepares the scene first, because `fly` works on whatever
 * level is active.
 */
#include "../ScriptText.h"
#include "app/bot/LevelRun.h"

#include "content/BuildSettings.h"
#include "mission/GameManager.h"
#include "mission/PlayerPositionManager.h"
#include "mission/TimeManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>


namespace {

constexpr float frameSeconds = 1.f / 60.f;

// Runs the level's clock out a little after the briefing, as a slow player would.
class TimesUpSoon : public engine::Behaviour {
public:
    void update() override {
        // The timer is paused during the briefing, so those frames do not count as flown.
        if (TimeManager::isTimerPaused || !my::GameManager::instance) return;
        // The time is added inside the condition, before done_ is looked at. At 60 frames a second
        // the clock runs out after about 120 unpaused frames, and done_ keeps it to one time.
        if ((flown_ += engine::Time::deltaTime()) < 2.f || done_) return;
        my::GameManager::instance->timesUpNow();
        done_ = true;
    }

private:
    float flown_ = 0.f;
    bool done_ = false;
};

class ScriptFly : public testing::Test {
protected:
    void openLevel(int level) {
        app::LevelRun::chooseAircraft(0);
        PlayerPositionManager::currentLevel = level;
        engine.loadSceneNow(engine::SceneManager::buildIndexOf("level"));
    }

    // The failure message, or "" when every expectation held.
    std::string run(const std::string& text) { return runScriptText(engine, frameSeconds, text); }

    engine::Engine engine{content::buildSettings()};
};

TEST_F(ScriptFly, OutsideTheLevelSceneFailsItsLine) {
    engine.loadSceneNow(engine::SceneManager::buildIndexOf("Garage"));
    EXPECT_EQ(run("frames 1\nfly\nexpect scene level\n"), "line 2: fly: the active scene is Garage, not the level");
}

TEST_F(ScriptFly, AWonLevelLeavesTheClaimToTheScript) {
    openLevel(0);
    // `fly` returns at the win without pressing anything; the claim button comes up during the
    // wait, and the Buttons group appears only after the claim.
    EXPECT_EQ(run("fly\n"
                  "expect active Canvas/CompleteMenu\n"
                  "wait 2.5\n"
                  "expect active Canvas/CompleteMenu/ClaimButtons/ClaimButton\n"
                  "expect inactive Canvas/CompleteMenu/Buttons\n"
                  "press Canvas/CompleteMenu/ClaimButtons/ClaimButton\n"
                  "expect active Canvas/CompleteMenu/Buttons/HomeButton\n"),
              "");
}

TEST_F(ScriptFly, ALostLevelFailsItsLineWithTheReason) {
    openLevel(0);
    engine::GameObject::create("Clock").addComponent<TimesUpSoon>();
    EXPECT_EQ(run("fly\nexpect scene level\n"), "line 1: fly: the level was lost: time's up");
}

} // namespace
