/*
 * Feeds MonkeyWatch frames and stored values and checks which of them it reports as a problem. The
 * watch remembers what it saw in earlier checks, so the order of steps within a test matters: a
 * stuck scene or a changed key type shows only against what came before.
 */
#include "app/monkey/MonkeyWatch.h"

#include "game/StoredKeys.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using testing::HasSubstr;

namespace {

class MonkeyWatchTest : public testing::Test {
protected:
    // Runs frames, checking after each as the monkey does; the first problem, if any.
    std::optional<std::string> watchFor(float seconds) {
        for (float t = 0.f; t < seconds; t += 1.f / 60.f) {
            engine.tick(1.f / 60.f);
            if (auto problem = watch.check()) return problem;
        }
        return std::nullopt;
    }

    Engine engine;
    // Members are built in this order: the label needs an open scene to be created in, and the
    // scene needs the engine.
    Scene& scene = engine.openEmptyScene("menu");
    Text& label = GameObject::create("Label").addComponent<Text>();
    app::MonkeyWatch watch;
};

TEST_F(MonkeyWatchTest, ASceneThatChangesNothingForTwoMinutesIsStuckUnlessItsClockIsHeld) {
    EXPECT_EQ(watchFor(100.f), std::nullopt);
    label.text = "a change";
    EXPECT_EQ(watchFor(110.f), std::nullopt) << "a change starts the count again";
    Time::setTimeScale(0.f);
    EXPECT_EQ(watchFor(30.f), std::nullopt) << "a paused game is not stuck";
    Time::setTimeScale(1.f);
    // The pause holds the count without clearing it: 110 seconds before it and 20 after make 130,
    // past the limit of 120.
    const auto problem = watchFor(20.f);
    ASSERT_TRUE(problem);
    EXPECT_THAT(*problem, HasSubstr("the scene menu showed no change of any control for 120 s"));
}

TEST_F(MonkeyWatchTest, CashBelowZeroAndAKeyThatChangesItsTypeAreProblems) {
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, 0);
    PlayerPrefs::setInt("Sound", 1);
    // Cash of exactly 0 is allowed. This check also notes "Sound" as an int, which the next one
    // compares against.
    EXPECT_EQ(watch.check(), std::nullopt);
    PlayerPrefs::setFloat("Sound", 1.f);
    EXPECT_THAT(watch.check().value_or(""), HasSubstr("the stored key \"Sound\" changed from int to float"));
    PlayerPrefs::deleteKey("Sound");
    PlayerPrefs::setInt(StoredKeys::PLAYER_CASH, -5);
    EXPECT_THAT(watch.check().value_or(""), HasSubstr("the cash is below 0: -5"));
}

} // namespace
