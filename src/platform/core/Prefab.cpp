/*
 * Runs a prefab's builder between beginConstruction and endConstruction, and attaches and places
 * the copy inside the same bracket. Behaviours that wake once it closes therefore find their
 * parent and pose already set.
 */
#include "platform/core/Prefab.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {

GameObject& instantiate(const Prefab& prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    Engine& engine = Engine::current();
    engine.beginConstruction();
    GameObject& copy = prefab();
    if (parent) copy.transform().setParent(parent, false);
    // Comes after setParent, so the pose is applied to a copy already in its final hierarchy.
    copy.transform().setPositionAndRotation(position, rotation);
    engine.endConstruction();
    return copy;
}

GameObject& instantiate(const Prefab& prefab, Transform* parent) {
    Engine& engine = Engine::current();
    engine.beginConstruction();
    GameObject& copy = prefab();
    if (parent) copy.transform().setParent(parent, false);
    engine.endConstruction();
    return copy;
}

} // namespace engine
