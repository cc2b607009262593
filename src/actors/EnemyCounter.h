/*
 * Declares the counter that other code reaches through _instance to report a dead enemy or a
 * finished task. The totals are the set-up values; start copies them into the remaining counts,
 * which EnemyDec and TaskDec lower.
 */
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"

#include <vector>

namespace engine {
class Text;
}

// The shooter mission's count of enemies and tasks left.
class EnemyCounter : public engine::Behaviour {
public:
    static engine::Static<engine::Ref<EnemyCounter>> _instance;

    int TotalEnemies = 0;
    engine::Ref<engine::Text> TotalEnemiesText;
    int EnemiesLeft = 0;
    // 0, 1 or 2 selects what follows the last enemy.
    int TaskTotal = 0;
    int TaskLeft = 0;
    std::vector<engine::Ref<engine::GameObject>> Tasks;  // by level number - 1

    void EnemyDec();
    void TaskDec();

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    engine::GameObject* currentTask() const;
};
