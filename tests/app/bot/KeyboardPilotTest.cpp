/*
 * Plays whole levels with KeyboardPilot in the real engine, one test for each level number, and
 * requires a win inside the level's time limit. The aircraft and level are chosen before the scene
 * loads, the pilot is added afterwards, and the loop ticks the engine until the pilot reports an
 * outcome.
 */
#include "app/bot/KeyboardPilot.h"
#include "app/bot/LevelRun.h"
#include "content/BuildSettings.h"
#include "content/LevelDesigns.h"
#include "mission/PlayerPositionManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/Screen.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

using namespace engine;

namespace {

constexpr int levelSceneIndex = 6;
constexpr float frame = 1.f / 60.f;

class KeyboardPilotTest : public testing::TestWithParam<int> {};

// From a fresh store with the starter aircraft, the keys alone win the level on its clock.
TEST_P(KeyboardPilotTest, WinsTheLevelWithinItsTimeLimit) {
    const int level = GetParam();
    const LevelDesign& design = levelDesigns()[size_t(level)];
    Engine engine{content::buildSettings()};
    Screen::setSize(1280, 720);
    app::LevelRun::chooseAircraft(0);  // the starter, as a fresh store has it
    PlayerPositionManager::currentLevel = level;
    engine.loadSceneNow(levelSceneIndex);
    std::ostringstream narration;
    Ref<app::KeyboardPilot> pilot = &GameObject::create("KeyboardPilot").addComponent<app::KeyboardPilot>();
    pilot->narration = &narration;
    // The 30 seconds on top keep a pilot that never finishes from looping forever, while a late
    // win still gets reported: with a limit of 120, the loop stops after 150.
    const float giveUpAt = Time::time() + float(design.timeLimit) + 30.f;
    while (pilot && pilot->outcome() == app::BotPilot::Outcome::Playing && Time::time() < giveUpAt) engine.tick(frame);
    ASSERT_TRUE(pilot);
    EXPECT_EQ(pilot->outcome(), app::BotPilot::Outcome::Won) << narration.str() << pilot->lossReason();
    ASSERT_TRUE(pilot->flightSeconds());
    EXPECT_LT(*pilot->flightSeconds(), float(design.timeLimit)) << narration.str();
}

// Range leaves out its end, so this gives levels 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(FirstThreeLevels, KeyboardPilotTest, testing::Range(0, 3),
                         [](const auto& level) { return "Level" + std::to_string(level.param); });

} // namespace
