#include "frontend/MusicManager.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"

using namespace engine;

Ref<MusicManager> MusicManager::instance;

namespace {
[[maybe_unused]] const bool registered = Statics::onReset([] { MusicManager::instance = nullptr; });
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
    if (instance.get() != this) return;
    if (SceneManager::activeScene().buildIndex() > lastMenuScene) destroy(gameObject());
    else dontDestroyOnLoad(gameObject());
}
