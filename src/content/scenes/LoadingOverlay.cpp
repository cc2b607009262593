/*
 * Builds a full-screen panel with a title and a bar, then adds the loader that fits the requested
 * kind. The caller keeps the returned panel and activates it to begin loading.
 */
#include "content/scenes/LoadingOverlay.h"

#include "content/scenes/UiKit.h"
#include "frontend/LoadingManager.h"
#include "frontend/laodingScene.h"
#include "platform/ui/Modal.h"

using namespace engine;

namespace content {

GameObject& loadingOverlay(GameObject& canvas, const std::string& name, const std::string& title, int sceneIndex,
                           LoadingKind kind) {
    auto& overlay = UiKit::fullPanel(canvas, name, true);
    overlay.addComponent<Modal>();
    overlay.setActive(false);  // its loader starts on the first showing
    UiKit::label(overlay, "Title", title, {0.f, 60.f}, {900.f, 80.f}, 44);
    Image& bar = UiKit::loadingBar(overlay, {0.f, -40.f});
    if (kind == LoadingKind::Timed) {
        auto& loading = overlay.addComponent<LoadingManager>();
        // This loader takes a list of bars, the other a single pointer; both get the same bar and
        // scene index.
        loading.LoadingBars = {&bar};
        loading.LoadingSceneIndex = sceneIndex;
        loading.wait = 5.f;
    } else {
        auto& loading = overlay.addComponent<laodingScene>();
        loading._LoadingBar = &bar;
        loading.LoadingSceneIndex = sceneIndex;
    }
    return overlay;
}

} // namespace content
