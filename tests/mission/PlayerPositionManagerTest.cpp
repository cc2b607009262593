/*
 * Checks how the aircraft is placed on the spawn point of the selected level behind a screen
 * cover, and how the item groups of other levels are removed. The selected level is a static value
 * that outlives a scene, so tests that depend on it set it before calling build. Placement happens
 * after a delay, so they then run game time past it before looking at the result.
 */
#include "mission/PlayerPositionManager.h"
#include "mission/TruckSwitchManager.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Three levels' spawn points, one inactive aircraft and the screen cover.
class PlayerPositionManagerTest : public testing::Test {
protected:
    // A plain method and not SetUp, because the static level and the testing switch must be in
    // place before the manager starts.
    void build(bool testing = false, int num = 0) {
        engine.openEmptyScene();
        engine.beginConstruction();
        plane = &GameObject::create("plane");
        plane->setActive(false);
        auto& trucks = GameObject::create("trucks").addComponent<TruckSwitchManager>();
        trucks.players.push_back({plane, nullptr, {}});
        cover = &GameObject::create("blockOut");
        cover->setActive(false);
        manager = &GameObject::create("positions").addComponent<PlayerPositionManager>();
        for (int i = 0; i < 3; ++i) {
            GameObject& spawn = GameObject::create("spawn" + std::to_string(i));
            // Each spawn point has its own place and heading, so a wrong choice cannot pass: level
            // 2 is at x = 20 and turned by 60 degrees.
            spawn.transform().setPosition({10.f * float(i), 50.f, 0.f});
            spawn.transform().setEulerAngles({0.f, 30.f * float(i), 0.f});
            spawns.push_back(&spawn);
            manager->playerPositions.push_back(&spawn);
        }
        manager->blockOut = cover;
        manager->testing = testing;
        manager->num = num;
        engine.endConstruction();
    }

    void expectPlacedOn(int level) {
        EXPECT_TRUE(plane->activeSelf());
        EXPECT_FALSE(cover->activeSelf());
        EXPECT_EQ(plane->transform().position(), spawns[size_t(level)]->transform().position());
        // Compares the angle between the rotations, as components may differ by rounding or by
        // sign for the same rotation.
        EXPECT_NEAR(Quaternion::angle(plane->transform().rotation(), spawns[size_t(level)]->transform().rotation()), 0.f, 0.01f);
        // The chosen spawn point is the one that stays active; the others are switched off.
        for (size_t i = 0; i < spawns.size(); ++i) EXPECT_EQ(spawns[i]->activeSelf(), int(i) == level) << i;
    }

    Engine engine;
    GameObject* plane = nullptr;
    GameObject* cover = nullptr;
    PlayerPositionManager* manager = nullptr;
    std::vector<GameObject*> spawns;
};

TEST_F(PlayerPositionManagerTest, AircraftWaitsUnderTheCoverForAFifthOfASecondThenStandsOnItsSpawnPoint) {
    PlayerPositionManager::currentLevel = 1;
    build();
    EXPECT_TRUE(cover->activeSelf());
    // 0.18 s is just before the delay of 0.2 s and 0.23 s just after it. Until then the spawn
    // points are untouched, so the first is still active.
    engine.runGameSeconds(0.18f);
    EXPECT_FALSE(plane->activeSelf());
    EXPECT_TRUE(cover->activeSelf());
    EXPECT_TRUE(spawns[0]->activeSelf());
    engine.runGameSeconds(0.05f);
    expectPlacedOn(1);
}

TEST_F(PlayerPositionManagerTest, TestingSwitchPlaysItsOwnLevelWhateverWasSelected) {
    PlayerPositionManager::currentLevel = 0;
    build(true, 2);
    // The level from num replaces the selected one while the scene is being built, before any
    // delay has passed.
    EXPECT_EQ(PlayerPositionManager::currentLevel, 2);
    engine.runGameSeconds(0.25f);
    expectPlacedOn(2);
}

TEST_F(PlayerPositionManagerTest, ARemovedSpawnPointIsSkipped) {
    PlayerPositionManager::currentLevel = 2;
    build();
    // Removed after build but before the delay ends, so the placement loop meets a null entry. It
    // must go on to switch off spawn 1 and use spawn 2.
    manager->playerPositions[0] = nullptr;
    engine.runGameSeconds(0.25f);
    EXPECT_TRUE(plane->activeSelf());
    EXPECT_EQ(plane->transform().position(), spawns[2]->transform().position());
    EXPECT_FALSE(spawns[1]->activeSelf());
}

TEST_F(PlayerPositionManagerTest, LevelItemsKeepOnlyTheChosenGroupEvenWhenAskedAgain) {
    build();
    std::vector<Ref<GameObject>> groups;
    for (int i = 0; i < 3; ++i) {
        GameObject& group = GameObject::create("items" + std::to_string(i));
        group.setActive(false);
        groups.push_back(&group);
    }
    // The vector is copied, so the test can follow the groups through its own references whatever
    // the manager does with its list.
    manager->levelItems = groups;
    manager->showHideLevelItems(1);
    // Destruction has taken effect after this frame, and a reference to a destroyed object then
    // tests as false.
    engine.runFrames(1);
    EXPECT_FALSE(groups[0]);
    ASSERT_TRUE(groups[1]);
    EXPECT_TRUE(groups[1]->activeSelf());
    EXPECT_FALSE(groups[2]);

    // The first call destroyed this group: a second call has only the kept one to handle.
    manager->showHideLevelItems(2);
    engine.runFrames(1);
    EXPECT_FALSE(groups[2]);
    EXPECT_FALSE(groups[1]);
}

} // namespace
