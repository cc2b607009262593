/*
 * Ends each frame by presenting the window, after saving a picture if one was requested; without a
 * window it does nothing.
 */
#include "platform/desktop/WindowPresenter.h"

#include "platform/core/Application.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/Screenshot.h"
#include "platform/render/Screen.h"

namespace engine {

void WindowPresenter::photographNextFrame(const std::filesystem::path& path) {
    screenshot_ = path;
    if (window) window->redrawNext();
}

void WindowPresenter::endFrame() {
    if (!window) return;
    // Read before present, since the back buffer's contents are undefined after a swap.
    if (screenshot_) {
        screenshotSaved = Screenshot::write(*screenshot_, Screen::width(), Screen::height());
        screenshot_.reset();
    }
    // Closing the window ends the run like quitting the game.
    if (!window->present()) Application::quit();
}

} // namespace engine
