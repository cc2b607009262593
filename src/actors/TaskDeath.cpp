/*
 * Runs the inherited death handling, then takes one off the task counter, if one exists.
 */
#include "actors/TaskDeath.h"

#include "actors/EnemyCounter.h"

void TaskDeath::OnDead(engine::GameObject* killer) {
    FlightOnDead::OnDead(killer);
    if (EnemyCounter* counter = EnemyCounter::_instance.get()) counter->TaskDec();
}
