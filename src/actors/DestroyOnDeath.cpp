#include "actors/DestroyOnDeath.h"

#include "platform/core/GameObject.h"

void DestroyOnDeath::OnDead(engine::GameObject* killer) {
    FlightOnDead::OnDead(killer);
    if (cutAway) cutAway->setActive(true);
    engine::destroy(gameObject());
}
