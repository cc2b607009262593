/*
 * Deactivates the whole game object of each ActionCamera found at the moment of enabling.
 */
#include "actors/whenFxOn.h"

#include "actors/ActionCamera.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"

void whenFxOn::onEnable() {
    for (auto* camera : engine::findObjectsOfType<ActionCamera>()) camera->gameObject().setActive(false);
}
