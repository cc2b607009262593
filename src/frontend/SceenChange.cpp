/*
 * Loads the scene with build index 1 as soon as its object starts.
 */
#include "frontend/SceenChange.h"

#include "platform/core/SceneManager.h"

void SceenChange::start() { engine::SceneManager::loadScene(1); }
