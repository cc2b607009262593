/*
 * Checks how a shooter scene places the player for a level, opens that level's content, sets the
 * enemy and task totals and switches to the stored weapon's player object. Build fills the
 * holder's lists and ends construction, which already runs the placement, so tests can look at the
 * result before a frame passes. The first tick then takes over the stored level number and fills
 * the counter's remaining amounts.
 */
#include "actors/EnemyCounter.h"
#include "game/StoredKeys.h"
#include "mission/playerPositionHoldar.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// A shooter scene of ten level starts and contents, three player objects and the enemy counter.
class ShooterPlacement : public testing::Test {
protected:
    void SetUp() override { engine.openEmptyScene("shooter"); }

    playerPositionHoldar& build(int levelNumber) {
        engine.beginConstruction();
        counter = &GameObject::create("counter").addComponent<EnemyCounter>();
        auto& holder = GameObject::create("holder").addComponent<playerPositionHoldar>();
        holder.PlayerCurrentPosIndex = levelNumber;
        // Levels count from 1 but the lists from 0, so level n sits at index n - 1.
        for (int level = 1; level <= 10; ++level) {
            GameObject& start = GameObject::create("start" + std::to_string(level));
            // Each start has its own x and heading, level 4 at x 4 and 36 degrees, so the truck's
            // position tells which start was used.
            start.transform().setPosition(Vector3(float(level), 0.f, 0.f));
            start.transform().setEulerAngles(Vector3(0.f, 9.f * float(level), 0.f));
            holder.PlayerPositions.emplace_back(&start.transform());
            GameObject& content = GameObject::create("content" + std::to_string(level));
            content.setActive(false);
            holder.LevelScontent.emplace_back(&content);
        }
        for (int i = 0; i < 3; ++i) holder.Players.emplace_back(&GameObject::create("player" + std::to_string(i)));
        holder.Players[2]->setActive(false);
        // Placement moves this object, whichever player the stored weapon selects afterwards.
        holder.ActiveTruck = holder.Players[0];
        engine.endConstruction();
        return holder;
    }
    Engine engine;
    EnemyCounter* counter = nullptr;
};

TEST_F(ShooterPlacement, TheScenesLevelPlacesTheTruckOpensItsContentAndSetsItsTotals) {
    PlayerPrefs::setInt(StoredKeys::SlectedWeaponIndex, 1);
    // The stored level differs from the scene's level 4 on purpose. Placement uses 4, and 7
    // appears in PlayerCurrentPosIndex only after the first tick.
    PlayerPrefs::setInt(StoredKeys::LevelNumber, 7);
    playerPositionHoldar& holder = build(4);

    // Placement moved the truck the scene named, before the weapon's player was chosen.
    EXPECT_FLOAT_EQ(holder.Players[0]->transform().position().x, 4.f);
    EXPECT_NEAR(holder.Players[0]->transform().eulerAngles().y, 36.f, 1e-3f);
    EXPECT_TRUE(holder.LevelScontent[3]->activeSelf());
    EXPECT_FALSE(holder.LevelScontent[0]->activeSelf());
    EXPECT_EQ(counter->TotalEnemies, 4);
    EXPECT_EQ(counter->TaskTotal, 2);

    EXPECT_EQ(holder.ActiveTruck, holder.Players[1].get());
    EXPECT_FALSE(holder.Players[0]->activeSelf());
    EXPECT_TRUE(holder.Players[1]->activeSelf());
    EXPECT_FALSE(holder.Players[2]->activeSelf()) << "the last player object is never switched";

    engine.tick(0.f);
    EXPECT_EQ(holder.PlayerCurrentPosIndex, 7);
    // The remaining counts match the totals of level 4, not those of the stored level 7.
    EXPECT_EQ(counter->EnemiesLeft, 4);
    EXPECT_EQ(counter->TaskLeft, 2);
}

TEST_F(ShooterPlacement, TotalsFollowTheLevelNumberAndOnlyLevelsOneToTenArePlaced) {
    const struct {
        int level, enemies, tasks;
    } cases[] = {{1, 3, 1}, {3, 5, 1}, {5, 6, 2}, {10, 10, 2}, {0, 0, 0}, {11, 0, 0}};
    for (const auto& c : cases) {
        // Each case starts from an empty scene, so content opened for one level cannot be counted
        // in the next.
        engine.openEmptyScene("shooter");
        playerPositionHoldar& holder = build(c.level);
        EXPECT_EQ(counter->TotalEnemies, c.enemies) << c.level;
        EXPECT_EQ(counter->TaskTotal, c.tasks) << c.level;
        int opened = 0;
        for (const auto& content : holder.LevelScontent) opened += content->activeSelf() ? 1 : 0;
        // A nonzero enemy count doubles as the sign of a valid level. For 0 and 11 no content
        // opens and the truck stays at x 0.
        EXPECT_EQ(opened, c.enemies ? 1 : 0) << c.level;
        EXPECT_FLOAT_EQ(holder.Players[0]->transform().position().x, c.enemies ? float(c.level) : 0.f);
    }
}

TEST_F(ShooterPlacement, AStoredWeaponOutsideTheSwitchedObjectsLeavesNoneActive) {
    // Index 2 exists in the list, but only objects 0 and 1 are switched. Both end up hidden,
    // object 2 was hidden by build, and ActiveTruck still points at hidden object 0.
    PlayerPrefs::setInt(StoredKeys::SlectedWeaponIndex, 2);
    playerPositionHoldar& holder = build(1);
    EXPECT_FALSE(holder.Players[0]->activeSelf());
    EXPECT_FALSE(holder.Players[1]->activeSelf());
    EXPECT_EQ(holder.ActiveTruck, holder.Players[0].get()) << "the scene's truck stays the active one";
}

} // namespace
