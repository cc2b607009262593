/*
 * Runs EnemySpawner and Spawner in a test scene and checks how many copies they make, when and
 * where. Their templates are callables from recorded(), which log a copy together with its game
 * time and frame as the spawner asks for it. A test sets the spawner up, lets time or frames pass,
 * then reads copies, times and spawnFrames side by side; index i means the same copy in all three.
 */
#include "ActorScene.h"

#include "actors/EnemySpawner.h"
#include "actors/Spawner.h"
#include "platform/render/MeshRenderer.h"

#include <cmath>

using namespace engine;

namespace {
class SpawnerTest : public ActorScene {
protected:
    // Remembers each copy and the frame and game time it came.
    Prefab recorded(std::string tag = "Untagged") {
        // The callable holds a pointer to the fixture, so it must not outlive the test. The tag
        // and the uneven scale are starting values; a changed one shows that the spawner wrote
        // over it.
        return [this, tag]() -> GameObject& {
            GameObject& copy = GameObject::create("copy");
            copy.tag = tag;
            copy.transform().setLocalScale({2.f, 3.f, 4.f});
            copies.push_back(&copy);
            times.push_back(Time::time());
            spawnFrames.push_back(Time::frameCount());
            return copy;
        };
    }

    std::vector<GameObject*> copies;
    std::vector<float> times;
    std::vector<int64_t> spawnFrames;
};
} // namespace

TEST_F(SpawnerTest, EnemySpawnerKeepsItsCountSpacedAndInsideItsSquare) {
    auto& spawner = GameObject::create("spawner").addComponent<EnemySpawner>();
    spawner.transform().setPosition({100.f, 40.f, -50.f});
    spawner.Objectman = {recorded(), recorded()};
    spawner.enemyCount = 4;
    spawner.radius = 3;
    seconds(30.f);

    ASSERT_EQ(copies.size(), 4u);
    for (size_t i = 0; i < copies.size(); ++i) {
        EXPECT_EQ(copies[i]->tag, "Enemy");
        const Vector3 at = copies[i]->transform().position();
        EXPECT_EQ(at.y, 40.f);
        // Offsets are whole numbers with the upper end left out: radius 3 gives -3 to 2, so x lies
        // in 97 to 102 and z in -53 to -48.
        for (float offset : {at.x - 100.f, at.z + 50.f}) {
            EXPECT_GE(offset, -3.f);
            EXPECT_LE(offset, 2.f);
            EXPECT_EQ(offset, std::round(offset));
        }
        if (i > 0) {
            EXPECT_GT(times[i] - times[i - 1], 3.f);
        }
    }

    // Shot-down enemies are inactive and no longer counted; replacements keep the spacing.
    seconds(5.f);
    EXPECT_EQ(copies.size(), 4u);
    copies[1]->setActive(false);
    copies[2]->setActive(false);
    // The last spawn is over 5 s old, so one replacement comes in the next frame. The second has
    // to wait more than 3 s after it, and the steps of 2.9 s and 0.2 s fall on either side of that
    // moment.
    frames(1);
    ASSERT_EQ(copies.size(), 5u);
    seconds(2.9f);
    EXPECT_EQ(copies.size(), 5u);
    seconds(0.2f);
    ASSERT_EQ(copies.size(), 6u);
    EXPECT_GT(times[5] - times[4], 3.f);
    seconds(10.f);
    EXPECT_EQ(copies.size(), 6u);
}

TEST_F(SpawnerTest, AnEnemySpawnerSwitchedOffOrWithoutTemplatesSpawnsNothing) {
    auto& off = GameObject::create("off").addComponent<EnemySpawner>();
    off.Objectman = {recorded()};
    off.Enabled = false;
    GameObject::create("empty").addComponent<EnemySpawner>();
    // Time enough for three spawns at the 3 s spacing.
    seconds(10.f);
    EXPECT_TRUE(copies.empty());
}

TEST_F(SpawnerTest, SpawnerWithoutIntervalSpawnsEveryTenFramesAboveItselfUntilItsCount) {
    GameObject& point = GameObject::create("clouds");
    point.transform().setPosition({0.f, 100.f, 0.f});
    auto& marker = point.addComponent<MeshRenderer>();
    auto& spawner = point.addComponent<Spawner>();
    spawner.Objectman = recorded("Cloud");
    spawner.ObjectmanTag = "Cloud";
    spawner.enemyCount = 3.f;
    spawner.radian = 50;
    // At ten frames a copy, 45 frames have room for a fourth, so a total of three shows the count
    // limit at work.
    frames(45);

    EXPECT_FALSE(marker.enabled());
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(spawnFrames[1] - spawnFrames[0], 10);
    EXPECT_EQ(spawnFrames[2] - spawnFrames[1], 10);
    for (GameObject* copy : copies) {
        // The point stands at height 100 and copies appear 20 above it. The template's scale of 2,
        // 3, 4 is replaced as well.
        EXPECT_EQ(copy->transform().position().y, 120.f);
        const Vector3 scale = copy->transform().localScale();
        EXPECT_GE(scale.x, 5.f);
        EXPECT_LE(scale.x, 19.f);
        EXPECT_EQ(scale.y, 2.f);
        EXPECT_EQ(scale.z, 2.f);
    }
    copies[0]->setActive(false);
    frames(10);
    EXPECT_EQ(copies.size(), 4u);
}
