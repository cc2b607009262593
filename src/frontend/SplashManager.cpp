/*
 * Waits four seconds, then loads the startMenu scene by name.
 */
#include "frontend/SplashManager.h"

#include "platform/core/SceneManager.h"

void SplashManager::start() { invoke(&SplashManager::startGame, 4.f); }

void SplashManager::startGame() { engine::SceneManager::loadScene("startMenu"); }
