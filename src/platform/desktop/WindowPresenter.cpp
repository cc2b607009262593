#include "platform/desktop/WindowPresenter.h"

#include "platform/core/Application.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/Screenshot.h"
#include "platform/render/Screen.h"

namespace engine {

void WindowPresenter::endFrame() {
    if (!window) return;
    if (screenshot) {
        screenshotSaved = Screenshot::write(*screenshot, Screen::width(), Screen::height());
        screenshot.reset();
    }
    // Closing the window ends the run like quitting the game.
    if (!window->present()) Application::quit();
}

} // namespace engine
