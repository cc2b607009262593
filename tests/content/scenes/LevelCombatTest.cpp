/*
 * Plays the real level scene and deals out damage, by message through hit() or by flying into the
 * ground, then checks the objective count, the hit points and the menus that follow. play() must
 * come first in a test: it sets the static hit points and level, then loads the scene that uses
 * them. Game time passes only while a test runs the engine.
 */
#include "actors/DamageManager.h"
#include "content/BuildSettings.h"
#include "content/LevelDesigns.h"
#include "mission/GameManager.h"
#include "mission/HOW_MANY_OBJECT_HERE.h"
#include "mission/PlayerPositionManager.h"
#include "mission/TruckSwitchManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int levelSceneIndex = 6;
// Levels count from zero here but from one in object names, so group() turns this 4 into "Level5".
constexpr int groundStrike = 4;

// The real level scene, the aircraft on its spawn point with the hangar's hit points.
class LevelCombatTest : public testing::Test {
protected:
    void play(int level) {
        TruckSwitchManager::DAMAGE = 300.f;
        PlayerPositionManager::currentLevel = level;
        engine.loadSceneNow(levelSceneIndex);
        engine.runGameSeconds(0.5f);
    }
    static GameObject& aircraft() { return *TruckSwitchManager::instance->currentTruck; }
    static void hit(GameObject& object, int damage) { object.sendMessage(&DamageReceiver::ApplyDamage, DamagePackage{damage, nullptr}); }
    static GameObject& group(int level) { return *GameObject::find("Level" + std::to_string(level + 1)); }

    Engine engine{content::buildSettings()};
};

TEST_F(LevelCombatTest, EachDestroyedDepotCountsOnceAndTheLastWinsTheLevel) {
    play(groundStrike);
    const auto& design = levelDesigns()[groundStrike];
    ASSERT_EQ(HOW_MANY_OBJECT_HERE::instance->maxObjective, int(design.groundTargets.size()));
    for (size_t k = 0; k < design.groundTargets.size(); ++k) {
        GameObject& depot = group(groundStrike).transform().find("Target" + std::to_string(k + 1))->gameObject();
        // A hit of 40 leaves the depot standing, so the count still equals the k depots destroyed
        // before it.
        hit(depot, 40);
        EXPECT_EQ(HOW_MANY_OBJECT_HERE::instance->remainingObjective, int(k)) << "a damaged depot counts nothing";
        hit(depot, 1000);
        EXPECT_FALSE(depot.activeSelf());
        EXPECT_EQ(HOW_MANY_OBJECT_HERE::instance->remainingObjective, int(k + 1));
    }
    engine.runGameSeconds(3.5f);
    EXPECT_TRUE(my::GameManager::instance->levelCompleteMenu->activeSelf());
}

// Pressed hard onto the runway the aircraft keeps its hit points; onto the grass it loses some.
TEST_F(LevelCombatTest, TheRunwayNeverHurtsButTheGroundDoes) {
    play(0);
    auto* damage = aircraft().getComponent<DamageManager>();
    ASSERT_EQ(damage->HP, 300);
    auto* body = aircraft().getComponent<Rigidbody>();
    body->setVelocity({0.f, -12.f, 0.f});
    engine.runGameSeconds(1.f);
    EXPECT_EQ(damage->HP, 300);

    // The new place is 120 units to the side, off the runway, and 3 up, so the same downward speed
    // now ends on grass.
    Vector3 grass = aircraft().transform().position() + Vector3{120.f, 3.f, 0.f};
    aircraft().transform().setPosition(grass);
    body->setVelocity({0.f, -12.f, 0.f});
    engine.runGameSeconds(1.f);
    EXPECT_LT(damage->HP, 300);
}

TEST_F(LevelCombatTest, ThePlayersDeathFailsTheLevelTwoSecondsLater) {
    play(6);
    hit(aircraft(), 1000);
    EXPECT_FALSE(aircraft().activeSelf());
    auto* manager = my::GameManager::instance.get();
    // The two runs bracket the delay: nothing at 1.9 s, the panel at 2.1 s.
    engine.runGameSeconds(1.9f);
    EXPECT_FALSE(manager->RevivePanel->activeSelf());
    engine.runGameSeconds(0.2f);
    EXPECT_TRUE(manager->RevivePanel->activeSelf());
}

} // namespace
