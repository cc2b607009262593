/*
 * Shows the game's title and subtitle on a full-screen panel and creates the SplashManager, which
 * is left to run the scene from there.
 */
#include "content/scenes/FrontEndScenes.h"
#include "content/scenes/UiKit.h"
#include "frontend/SplashManager.h"

using namespace engine;

namespace content {

void buildSplashScene() {
    auto& canvas = UiKit::canvas();
    auto& splash = UiKit::fullPanel(canvas, "Splash");
    UiKit::label(splash, "Title", "FLIGHT GAME", {0.f, 40.f}, {1000.f, 120.f}, 84);
    UiKit::label(splash, "Subtitle", "Take off, fly the missions, land safely", {0.f, -60.f}, {1000.f, 50.f}, 28);
    GameObject::create("SplashManager").addComponent<SplashManager>();
}

} // namespace content
