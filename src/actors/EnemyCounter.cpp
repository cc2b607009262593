/*
 * Counts enemies and tasks down and moves the mission on. EnemyDec pays coins for each call, and
 * once no enemy is left TaskTotal decides between finishing the level, showing the level's task
 * object and giving a hint. TaskDec finishes the level when the last task is done. Other code
 * reaches the current counter through _instance.
 */
#include "actors/EnemyCounter.h"

#include "game/ItemStore.h"
#include "game/ListEntry.h"
#include "game/Seam.h"
#include "game/ShooterScreens.h"
#include "game/StoredKeys.h"
#include "game/TaskHints.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

#include <string>

using namespace engine;

Static<Ref<EnemyCounter>> EnemyCounter::_instance;

// The newest counter takes the post, when created and again when it starts.
void EnemyCounter::awake() { _instance = this; }

void EnemyCounter::start() {
    _instance = this;
    EnemiesLeft = TotalEnemies;
    TaskLeft = TaskTotal;
}

void EnemyCounter::update() {
    if (TotalEnemiesText) TotalEnemiesText->text = std::to_string(EnemiesLeft) + " / " + std::to_string(TotalEnemies);
}

namespace {
constexpr float coinsPerEnemy = 100.f;
} // namespace

void EnemyCounter::EnemyDec() {
    Seam<ItemStore>::call(&ItemStore::PurchasCoins, coinsPerEnemy);
    if (EnemiesLeft != 0) {
        --EnemiesLeft;
        // With 2 left the call ends here at 1; the next one reaches 0 and goes on to the switch.
        if (EnemiesLeft != 0) return;
    }
    switch (TaskTotal) {
    case 0: Seam<ShooterScreens>::call(&ShooterScreens::LevelUpMethod); break;
    case 1:
        if (GameObject* task = currentTask()) {
            task->setActive(true);
            Seam<TaskHints>::call(&TaskHints::ShowGamePlayNotification);
        }
        break;
    case 2: Seam<TaskHints>::call(&TaskHints::ShowGamePlayNotification); break;
    default: break;
    }
}

void EnemyCounter::TaskDec() {
    // Keeps the count from going below 0 and the level from being finished again by a late call.
    if (TaskLeft == 0) return;
    --TaskLeft;
    if (TaskTotal != 0) {
        Seam<TaskHints>::call(&TaskHints::ShowGamePlayNotification);
        if (GameObject* task = currentTask()) {
            task->setActive(true);
            Seam<TaskHints>::call(&TaskHints::ShowGamePlayNotification);
        }
    }
    if (TaskLeft == 0) Seam<ShooterScreens>::call(&ShooterScreens::LevelUpMethod);
}

// A level without a task object of its own has nothing to show.
GameObject* EnemyCounter::currentTask() const {
    // Level numbers start at 1, so level 3 takes Tasks[2].
    const Ref<GameObject>* task = entryAt(Tasks, PlayerPrefs::getInt(StoredKeys::LevelNumber) - 1);
    return task ? task->get() : nullptr;
}
