#include "actors/EnemyCounter.h"

#include "actors/ItemStore.h"
#include "actors/ShooterMission.h"
#include "mission/ListEntry.h"
#include "mission/StoredKeys.h"
#include "platform/core/Statics.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"

#include <string>

using namespace engine;

Ref<EnemyCounter> EnemyCounter::_instance;

namespace {
[[maybe_unused]] const bool registered = Statics::onReset([] { EnemyCounter::_instance = nullptr; });
} // namespace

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
    if (ItemStore* store = ItemStore::live()) store->PurchasCoins(coinsPerEnemy);
    if (EnemiesLeft != 0) {
        --EnemiesLeft;
        if (EnemiesLeft != 0) return;
    }
    switch (TaskTotal) {
    case 0: ShooterMission::levelWon(); break;
    case 1:
        if (GameObject* task = currentTask()) {
            task->setActive(true);
            ShooterMission::showTaskHint();
        }
        break;
    case 2: ShooterMission::showTaskHint(); break;
    default: break;
    }
}

void EnemyCounter::TaskDec() {
    if (TaskLeft == 0) return;
    --TaskLeft;
    if (TaskTotal != 0) {
        ShooterMission::showTaskHint();
        if (GameObject* task = currentTask()) {
            task->setActive(true);
            ShooterMission::showTaskHint();
        }
    }
    if (TaskLeft == 0) ShooterMission::levelWon();
}

// A level without a task object of its own has nothing to show.
GameObject* EnemyCounter::currentTask() const {
    const Ref<GameObject>* task = entryAt(Tasks, PlayerPrefs::getInt(StoredKeys::LevelNumber) - 1);
    return task ? task->get() : nullptr;
}
