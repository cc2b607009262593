/*
 * Checks how EnemyCounter counts enemies and tasks down, shows the enemies left and opens the task
 * object that belongs to the stored level. Each test stores a level number first and then builds a
 * counter with two hidden tasks.
 */
#include "ActorScene.h"

#include "actors/EnemyCounter.h"
#include "game/StoredKeys.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

using namespace engine;

namespace {
class EnemyCounterTest : public ActorScene {
protected:
    // The fields are filled in before construction ends, and the frame after it lets the counter
    // take its totals and write its label.
    EnemyCounter& counter(int enemies, int tasks) {
        engine.beginConstruction();
        auto& made = GameObject::create("counter").addComponent<EnemyCounter>();
        made.TotalEnemies = enemies;
        made.TaskTotal = tasks;
        made.TotalEnemiesText = &GameObject::create("label").addComponent<Text>();
        for (int level = 1; level <= 2; ++level) {
            GameObject& task = GameObject::create("task" + std::to_string(level));
            task.setActive(false);
            made.Tasks.emplace_back(&task);
        }
        engine.endConstruction();
        frames(1);
        return made;
    }
};
} // namespace

TEST_F(EnemyCounterTest, CountsDownEnemiesThenOpensTheLevelsTask) {
    // Levels count from one and the list from zero, so level 2 opens Tasks[1].
    PlayerPrefs::setInt(StoredKeys::LevelNumber, 2);
    EnemyCounter& count = counter(2, 1);
    EXPECT_EQ(EnemyCounter::_instance.get(), &count);
    EXPECT_EQ(count.TotalEnemiesText->text, "2 / 2");

    count.EnemyDec();
    // The label needs a frame to catch up, whereas the task below opens within the call itself.
    frames(1);
    EXPECT_EQ(count.TotalEnemiesText->text, "1 / 2");
    EXPECT_FALSE(count.Tasks[1]->activeSelf());

    count.EnemyDec();
    EXPECT_EQ(count.EnemiesLeft, 0);
    EXPECT_TRUE(count.Tasks[1]->activeSelf());
    EXPECT_FALSE(count.Tasks[0]->activeSelf());

    // With none left the task step runs again.
    count.Tasks[1]->setActive(false);
    count.EnemyDec();
    EXPECT_EQ(count.EnemiesLeft, 0);
    EXPECT_TRUE(count.Tasks[1]->activeSelf());
}

TEST_F(EnemyCounterTest, TasksCountDownToZeroAndNoFurther) {
    PlayerPrefs::setInt(StoredKeys::LevelNumber, 1);
    // With no enemies to wait for, the first finished task already opens the level's object.
    EnemyCounter& count = counter(0, 2);
    count.TaskDec();
    EXPECT_EQ(count.TaskLeft, 1);
    EXPECT_TRUE(count.Tasks[0]->activeSelf());
    count.TaskDec();
    count.TaskDec();
    EXPECT_EQ(count.TaskLeft, 0);
}

TEST_F(EnemyCounterTest, ALevelWithoutATaskObjectSkipsIt) {
    // The levels on either side of the two tasks, which would otherwise ask for entries -1 and 2.
    for (int level : {0, 3}) {
        PlayerPrefs::setInt(StoredKeys::LevelNumber, level);
        EnemyCounter& count = counter(1, 1);
        count.EnemyDec();
        for (const auto& task : count.Tasks) EXPECT_FALSE(task->activeSelf());
    }
}
