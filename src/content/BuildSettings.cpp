/*
 * Pairs each scene name with the function that builds it; the position in the list is the build
 * index.
 */
#include "content/BuildSettings.h"

#include "content/scenes/FrontEndScenes.h"
#include "content/scenes/LevelScene.h"
#include "content/scenes/ProgressionScenes.h"
#include "content/scenes/ShooterScene.h"

namespace content {

engine::BuildSettings buildSettings() {
    // The empty row holds index 5, which keeps level at 6 and shooter at 7.
    return {
        {"consent", buildConsentScene},
        {"splash", buildSplashScene},
        {"startMenu", buildStartMenuScene},
        {"Garage", buildGarageScene},
        {"levelSelection", buildLevelSelectionScene},
        {"", nullptr},
        {"level", buildLevelScene},
        {"shooter", buildShooterScene},
    };
}

} // namespace content
