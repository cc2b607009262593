#include "content/BuildSettings.h"

#include "content/scenes/FrontEndScenes.h"
#include "content/scenes/LevelScene.h"

namespace content {

namespace {
// The scene starts empty until its builder is written.
void emptyScene() {}
} // namespace

engine::BuildSettings buildSettings() {
    return {
        {"consent", buildConsentScene},
        {"splash", buildSplashScene},
        {"startMenu", buildStartMenuScene},
        {"Garage", emptyScene},
        {"levelSelection", emptyScene},
        {"", nullptr},
        {"level", buildLevelScene},
        {"shooter", emptyScene},
    };
}

} // namespace content
