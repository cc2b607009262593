/*
 * Holds a loading screen up while a scene loads in the background. The coroutine drives the load
 * and update fills the bars by elapsed time, so a full bar does not mean that the load is ready.
 */
#include "frontend/LoadingManager.h"

#include "ads/AdManager.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr float heldBackProgress = 0.9f;
constexpr float secondsShownAfterLoad = 5.f;
} // namespace

namespace {
// While the screen loads, the rectangle stands in for the slot-1 banner.
void swapBanners(bool toRectangle) {
    AdManager* ads = AdManager::Instance();
    // With no ad manager, or when its time check says no, both banners are left as they are.
    if (!ads || !ads->ShowAdsForTimeCheck()) return;
    if (toRectangle) {
        ads->ShowNetOneBannerRectangle();
        ads->HideBanner();
    } else {
        ads->ShowBanner();
        ads->HideNetOneBannerRectangle();
    }
}
} // namespace

void LoadingManager::awake() {
    Time::setTimeScale(1.f);
    startCoroutine(LoadingSequence());
    swapBanners(true);
}

void LoadingManager::update() {
    for (const auto& bar : LoadingBars) {
        if (!bar || bar->fillAmount == 1.f) continue;
        // With wait at 4 and a frame of 0.1 seconds a bar gains 0.025. The cap makes the last step
        // land on exactly 1, which the test above relies on to skip full bars.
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
        // The wait begins when the load reaches 0.9, so a load of three seconds keeps the screen
        // up for about eight.
        co_await seconds(secondsShownAfterLoad);
        swapBanners(false);
        AsyOp->allowSceneActivation = true;
        co_await nextFrame();
    }
    // A scene missing from the build would hold the player here for ever.
    if (AsyOp->failed()) SceneManager::loadScene("startMenu");
}
