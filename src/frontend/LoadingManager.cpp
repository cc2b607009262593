#include "frontend/LoadingManager.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float heldBackProgress = 0.9f;
constexpr float secondsShownAfterLoad = 5.f;
} // namespace

void LoadingManager::awake() {
    Time::setTimeScale(1.f);
    startCoroutine(LoadingSequence());
}

void LoadingManager::update() {
    for (const auto& bar : LoadingBars) {
        if (!bar || bar->fillAmount == 1.f) continue;
        bar->fillAmount = std::min(1.f, bar->fillAmount + Time::deltaTime() / wait);
    }
}

Sequence LoadingManager::LoadingSequence() {
    AsyOp = SceneManager::loadSceneAsync(LoadingSceneIndex);
    AsyOp->allowSceneActivation = false;
    while (!AsyOp->isDone) {
        if (AsyOp->progress < heldBackProgress) {
            co_await nextFrame();
            continue;
        }
        co_await seconds(secondsShownAfterLoad);
        AsyOp->allowSceneActivation = true;
        co_await nextFrame();
    }
    // A scene missing from the build would hold the player here for ever.
    if (AsyOp->failed()) SceneManager::loadScene("startMenu");
}
