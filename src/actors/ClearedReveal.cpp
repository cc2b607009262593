/*
 * Polls the enemy counter each frame; at zero left it activates the listed objects and disables
 * itself.
 */
#include "actors/ClearedReveal.h"

#include "actors/EnemyCounter.h"
#include "platform/core/GameObject.h"

using namespace engine;

void ClearedReveal::update() {
    const EnemyCounter* counter = EnemyCounter::_instance.get();
    // A total of 0 means no enemies were set, which does not count as cleared.
    if (!counter || counter->EnemiesLeft != 0 || counter->TotalEnemies == 0) return;
    for (const Ref<GameObject>& object : reveal)
        if (object) object->setActive(true);
    setEnabled(false);
}
