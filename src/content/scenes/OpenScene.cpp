#include "content/scenes/OpenScene.h"

#include "content/scenes/PersistentObjects.h"
#include "platform/core/Engine.h"

namespace content {

namespace {
constexpr int firstScene = 0;
} // namespace

void openScene(engine::Engine& engine, int buildIndex) {
    if (buildIndex > firstScene) {
        engine.openEmptyScene("earlierScenes");
        engine.beginConstruction();
        buildPersistentObjects();
        engine.endConstruction();
        // One frame, as in the first scene: each survivor wakes, starts and keeps itself for the run.
        engine.runFrames(1);
    }
    engine.loadSceneNow(buildIndex);
}

} // namespace content
