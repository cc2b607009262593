#include "actors/EnemyCounter.h"

#include "game/StoredKeys.h"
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

void EnemyCounter::EnemyDec() {
    if (EnemiesLeft != 0) {
        --EnemiesLeft;
        if (EnemiesLeft != 0) return;
    }
    if (TaskTotal == 1) showCurrentTask();
}

void EnemyCounter::TaskDec() {
    if (TaskLeft == 0) return;
    --TaskLeft;
    if (TaskTotal != 0) showCurrentTask();
}

// A level without a task object of its own has nothing to show.
void EnemyCounter::showCurrentTask() const {
    const int index = PlayerPrefs::getInt(StoredKeys::LevelNumber) - 1;
    if (index < 0 || index >= static_cast<int>(Tasks.size())) return;
    if (GameObject* task = Tasks[static_cast<size_t>(index)].get()) task->setActive(true);
}
