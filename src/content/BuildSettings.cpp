#include "content/BuildSettings.h"

#include "content/scenes/LevelScene.h"

namespace content {

namespace {
// The scene starts empty until its builder is written.
void emptyScene() {}
} // namespace

engine::BuildSettings buildSettings() {
    return {
        {"consent", emptyScene},
        {"splash", emptyScene},
        {"startMenu", emptyScene},
        {"Garage", emptyScene},
        {"levelSelection", emptyScene},
        {"", nullptr},
        {"level", buildLevelScene},
        {"shooter", emptyScene},
    };
}

} // namespace content
