#include "frontend/laodingScene.h"

#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

using namespace engine;

namespace {
// The engine holds a load at exactly this progress until activation is allowed.
constexpr float loadedAndHeldBack = 0.9f;
} // namespace

void laodingScene::awake() {
    Log::info("Code over Loading");
    Log::info("No error over");
    // Home from the pause or time's-up screen comes here with the clock stopped; the next
    // scene must not start frozen (the timed loading screen does the same).
    Time::setTimeScale(1.f);
    startCoroutine(LoadScene());
}

Sequence laodingScene::LoadScene() {
    AsyOp = SceneManager::loadSceneAsync(LoadingSceneIndex);
    AsyOp->allowSceneActivation = false;
    while (!AsyOp->isDone) {
        _LoadingBar->fillAmount = AsyOp->progress;
        if (AsyOp->progress == loadedAndHeldBack) {
            _LoadingBar->fillAmount = 1.f;
            AsyOp->allowSceneActivation = true;
        }
        co_await nextFrame();
    }
    // A scene missing from the build would hold the player here for ever.
    if (AsyOp->failed()) SceneManager::loadScene("startMenu");
}
