#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

class Engine;
class SdlAudioBackend;
class SdlInput;

// The game's window: SDL with an OpenGL 3.3 core context, resizable, with
// vsync. run() drives the engine on the real clock until the window closes or
// the game quits.
class DesktopWindow {
public:
    struct RunOptions {
        std::optional<float> seconds;                  // quit after this much unscaled time
        std::optional<std::filesystem::path> screenshot;  // written from the last frame
    };

    // Throws std::runtime_error when no window or context can be made.
    DesktopWindow(const std::string& title, int width, int height);
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Returns false when a screenshot was asked for and could not be written.
    bool run(Engine& engine, const RunOptions& options);

private:
    // Returns false once the window is closed.
    bool pumpEvents(SdlInput& input, SdlAudioBackend& audio);
    void handleWindowEvent(const SDL_WindowEvent& event, SdlInput& input, SdlAudioBackend& audio);
    void updateDrawableSize(SdlInput& input);
    static bool finished(Engine& engine, const RunOptions& options);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
};

} // namespace engine
