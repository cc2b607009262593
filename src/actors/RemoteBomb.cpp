/*
 * Finds a soldier's waiting bomb among the scene's bombs by its owner, and sets it off where it
 * lies.
 */
#include "actors/RemoteBomb.h"

#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

using namespace engine;

void RemoteBomb::trigger() {
    // A spent bomb ignores the signal.
    if (!spent()) explode(transform().position(), nullptr);
}

RemoteBomb* RemoteBomb::plantedBy(const GameObject& soldier) {
    for (RemoteBomb* bomb : findObjectsOfType<RemoteBomb>())
        if (bomb->owner.get() == &soldier && !bomb->spent()) return bomb;
    return nullptr;
}
