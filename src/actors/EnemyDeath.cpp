/*
 * Runs the inherited death handling, then reports to the enemy counter if one exists.
 */
#include "actors/EnemyDeath.h"

#include "actors/EnemyCounter.h"

void EnemyDeath::OnDead(engine::GameObject* killer) {
    FlightOnDead::OnDead(killer);
    if (EnemyCounter* counter = EnemyCounter::_instance.get()) counter->EnemyDec();
}
