/*
 * Lets the first music object live on through scene changes and destroys later copies.
 */
#include "frontend/MusicManager.h"

#include "platform/core/SceneManager.h"

using namespace engine;

Static<Ref<MusicManager>> MusicManager::instance;

namespace {
constexpr int lastMenuScene = 5;
} // namespace

void MusicManager::start() {
    if (instance && instance.get() != this) {
        destroy(gameObject());
        return;
    }
    instance = this;
}

void MusicManager::update() {
    // Keeps a copy that start has turned away from being carried into the next scene below.
    if (instance.get() != this) return;
    if (SceneManager::activeScene().buildIndex() > lastMenuScene) destroy(gameObject());
    else dontDestroyOnLoad(gameObject());
}
