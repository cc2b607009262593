#include "content/BuildSettings.h"

#include "content/scenes/FrontEndScenes.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/ProgressionScenes.h"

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
        {"Garage", buildGarageScene},
        {"levelSelection", buildLevelSelectionScene},
        {"", nullptr},
        {"level", buildLevelScene},
        {"shooter", emptyScene},
    };
}

} // namespace content
