/*
 * Opens levels in the real engine and checks which target Objective::current() names as the level
 * progresses, then how BotPilot judges a lost level. Objective::current() is asked anew after each
 * change to the scene, and its answer follows without a frame in between. The pilot, by contrast,
 * learns of events only as the engine ticks.
 */
#include "app/bot/BotPilot.h"
#include "mission/Objective.h"

#include "content/BuildSettings.h"
#include "content/LevelDesigns.h"
#include "content/WorldLayout.h"
#include "mission/GameManager.h"
#include "mission/PlayerPositionManager.h"
#include "mission/RaceCheckPoint.h"
#include "mission/checkPoint.h"
#include "mission/landingCollider.h"
#include "mission/TimeManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace engine;

namespace {

class BotInLevelScene : public testing::Test {
protected:
    void open(int level) {
        // The level number has to be set before the scene loads, as it selects what the scene
        // opens with. The half second afterwards lets the objects start up.
        PlayerPositionManager::currentLevel = level;
        engine.loadSceneNow(SceneManager::buildIndexOf("level"));
        engine.runGameSeconds(0.5f);
    }

    Engine engine{content::buildSettings()};
};

TEST_F(BotInLevelScene, CheckpointsComeBeforeTheLandingZone) {
    open(7);
    auto first = Objective::current();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->kind, Objective::Kind::FlyThrough);
    EXPECT_EQ(first->name, "Checkpoint1");
    EXPECT_EQ(first->point, levelDesigns()[7].checkpoints.front());

    // Switching every ring off stands in for flying through them, which leaves the landing as the
    // next target.
    for (auto* ring : findObjectsOfType<checkPoint>()) ring->gameObject().setActive(false);
    auto landing = Objective::current();
    ASSERT_TRUE(landing);
    EXPECT_EQ(landing->kind, Objective::Kind::Land);
    EXPECT_EQ(landing->direction, Vector3::forward());
    // On the runway, past its near end.
    const auto& runway = WorldLayout::ridgeField;
    EXPECT_FLOAT_EQ(landing->point.x, runway.centre.x);
    EXPECT_GT(landing->point.z, runway.threshold().z);
    EXPECT_LT(landing->point.z, runway.centre.z);
}

TEST_F(BotInLevelScene, GatesAreFlownInTheirCourseOrderThroughTheirOpening) {
    open(2);
    const auto& gates = levelDesigns()[2].race.gates;
    auto first = Objective::current();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->name, "Gate1");
    EXPECT_NEAR(first->point.y, gates[0].position.y, 0.01f);

    // Levels count from 0 but the scene's names count from 1, so level 2 sits under Level3.
    GameObject::find("Level3/Gate1")->getComponent<RaceCheckPoint>()->playerHits = true;
    EXPECT_EQ(Objective::current()->name, "Gate2");
}

TEST_F(BotInLevelScene, AFinishedLandingLeavesNothingToFly) {
    open(3);
    ASSERT_TRUE(Objective::current());
    findObjectOfType<landingCollider>()->ok = true;
    EXPECT_FALSE(Objective::current());
}

TEST_F(BotInLevelScene, TheTimesUpPanelLosesTheLevel) {
    open(0);
    std::ostringstream narration;
    auto& pilot = GameObject::create("Bot").addComponent<app::BotPilot>();
    pilot.narration = &narration;
    Ref<app::BotPilot> watched = pilot;
    // The briefing types its text before the OK comes up; the bot waits for it.
    for (int frame = 0; frame < 3000 && TimeManager::isTimerPaused; ++frame) engine.tick(1.f / 60.f);
    // The wait gives up after 3000 frames, 50 seconds of game time, so a briefing that never
    // closes fails here instead of hanging.
    ASSERT_FALSE(TimeManager::isTimerPaused);
    engine.runGameSeconds(2.f);
    EXPECT_EQ(watched->outcome(), app::BotPilot::Outcome::Playing);

    my::GameManager::instance->timesUpNow();
    // The pilot needs one frame to notice the panel.
    engine.runFrames(1);
    EXPECT_EQ(watched->outcome(), app::BotPilot::Outcome::Lost);
    EXPECT_EQ(watched->lossReason(), "time's up");
    EXPECT_NE(narration.str().find("briefing read: OK pressed"), std::string::npos);
}

} // namespace
