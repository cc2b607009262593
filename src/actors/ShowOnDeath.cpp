/*
 * Activates the linked object, if there is one, when OnDead arrives.
 */
#include "actors/ShowOnDeath.h"

#include "platform/core/GameObject.h"

void ShowOnDeath::OnDead(engine::GameObject*) {
    if (shown) shown->setActive(true);
}
