/*
 * Damages the struck object if there is one and canHurt accepts it.
 */
#include "platform/combat/Bullet.h"

#include "platform/core/GameObject.h"

namespace engine {

void Bullet::detonate(Vector3 /*point*/, GameObject* struck) {
    if (struck && canHurt(*struck)) sendDamage(*struck);
}

} // namespace engine
