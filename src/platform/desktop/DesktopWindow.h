#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Engine;
class GlRenderBackend;
class SdlAudioBackend;
class SdlInput;

// The game's window: SDL with an OpenGL 3.3 core context, resizable, with
// vsync and never more pictures a second than the display shows, or than the active
// scene's cap. run() drives the engine on the real clock until the window closes or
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

    // The steps of run(), for programs that time frames: give the engine the
    // window's renderer, audio and input, then play one frame of real time.
    void attach(Engine& engine);
    // Returns false once the window was closed.
    bool playFrame(Engine& engine);
    void show();
    // For a frame the engine played on another clock: reads the window's events
    // and shows the picture. Returns false once the window was closed.
    bool present();
    // The next frame is drawn and shown even if it shows the same, for a picture read back from it.
    void redrawNext();

private:
    bool pumpEvents();
    void handleWindowEvent(const SDL_WindowEvent& event);
    void updateDrawableSize();
    // Shows a newly drawn picture, then waits out the rest of its share of a second.
    void swapAndHold(int picturesPerSecond);
    bool photograph(Engine& engine, const std::filesystem::path& path);
    int displayRate() const;
    // The display's refresh, or the active scene's cap when that is lower.
    int frameRate() const;
    static bool finished(Engine& engine, const RunOptions& options);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<SdlInput> input_;
    GlRenderBackend* renderer_ = nullptr;  // owned by the engine's render system
    SdlAudioBackend* audio_ = nullptr;     // owned by the engine's audio system
    Uint64 lastFrame_ = 0;
    Uint64 nextShow_ = 0;  // performance-counter time before which the next picture waits
};

} // namespace engine
