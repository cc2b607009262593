/*
 * Destroys its own object on the death message, whoever the killer was.
 */
#include "actors/DestroyOnDeath.h"

#include "platform/core/GameObject.h"

void DestroyOnDeath::OnDead(engine::GameObject*) { engine::destroy(gameObject()); }
