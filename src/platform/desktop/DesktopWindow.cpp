#include "platform/desktop/DesktopWindow.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/desktop/GlRenderBackend.h"
#include "platform/desktop/RasterThreads.h"
#include "platform/desktop/Screenshot.h"
#include "platform/desktop/SdlAudioBackend.h"
#include "platform/desktop/SdlInput.h"
#include "platform/input/InputSystem.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/Screen.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace engine {

namespace {
[[noreturn]] void fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }
} // namespace

DesktopWindow::DesktopWindow(const std::string& title, int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) fail("SDL does not start");
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Depth lives with the offscreen scene; the window only shows its picture and the UI.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) fail("no window");
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) fail("no OpenGL 3.3 context");
    // The software renderer starts its drawing threads with the context.
    RasterThreads::spreadOverCores();
    // Adaptive vsync where the driver has it, plain vsync otherwise.
    if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    Log::info(std::string("OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
}

DesktopWindow::~DesktopWindow() {
    input_.reset();
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool DesktopWindow::run(Engine& engine, const RunOptions& options) {
    attach(engine);
    bool saved = true;
    while (playFrame(engine)) {
        bool done = finished(engine, options);
        if (done && options.screenshot) saved = photograph(engine, *options.screenshot);
        show();
        if (done) break;
    }
    PlayerPrefs::save();
    return saved;
}

void DesktopWindow::attach(Engine& engine) {
    auto renderer = std::make_unique<GlRenderBackend>();
    renderer_ = renderer.get();
    engine.system<RenderSystem>().setBackend(std::move(renderer));
    auto audio = std::make_unique<SdlAudioBackend>();
    audio_ = audio.get();
    engine.system<AudioSystem>().setBackend(std::move(audio));
    input_ = std::make_unique<SdlInput>(engine.system<InputSystem>());
    updateDrawableSize();
    lastFrame_ = SDL_GetPerformanceCounter();
}

bool DesktopWindow::playFrame(Engine& engine) {
    if (!pumpEvents()) return false;
    input_->updateAxes();
    Uint64 now = SDL_GetPerformanceCounter();
    float realSeconds = float(double(now - lastFrame_) / double(SDL_GetPerformanceFrequency()));
    lastFrame_ = now;
    // The engine's clock caps a long stall, so a dragged window cannot flood the fixed steps.
    engine.tick(realSeconds);
    return true;
}

void DesktopWindow::show() { swapAndHold(frameRate()); }

void DesktopWindow::redrawNext() { renderer_->redrawNext(); }

// A frame that drew nothing left no picture in the buffer the screenshot reads.
bool DesktopWindow::photograph(Engine& engine, const std::filesystem::path& path) {
    if (!renderer_->drewLastFrame()) {
        redrawNext();
        playFrame(engine);
    }
    return Screenshot::write(path, Screen::width(), Screen::height());
}

// Where vsync does not hold the swap (virtual displays, some drivers) the loop would draw
// as fast as it can and burn cores on a still picture. A frame that drew nothing swaps
// nothing: the window keeps showing its picture.
void DesktopWindow::swapAndHold(int picturesPerSecond) {
    if (renderer_->drewLastFrame()) SDL_GL_SwapWindow(window_);
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / Uint64(picturesPerSecond);
    Uint64 now = SDL_GetPerformanceCounter();
    if (nextShow_ > now) {
        std::this_thread::sleep_for(std::chrono::nanoseconds((nextShow_ - now) * 1000000000u / frequency));
        now = SDL_GetPerformanceCounter();
    }
    // After a late picture the count starts from now rather than rushing the next ones.
    nextShow_ = std::max(nextShow_ + period, now);
}

int DesktopWindow::displayRate() const {
    constexpr int assumedRate = 60;
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) != 0 || mode.refresh_rate <= 0) return assumedRate;
    return mode.refresh_rate;
}

int DesktopWindow::frameRate() const {
    const int cap = SceneManager::activeScene().frameRateCap;
    return cap > 0 ? std::min(cap, displayRate()) : displayRate();
}

// A script's frames are fixed steps of game time: shown at the display's rate whatever the
// scene's cap, a replay keeps its speed.
bool DesktopWindow::present() {
    const bool open = pumpEvents();
    swapAndHold(displayRate());
    return open;
}

bool DesktopWindow::finished(Engine& engine, const RunOptions& options) {
    return engine.quitRequested() || (options.seconds && Time::unscaledTime() >= *options.seconds);
}

bool DesktopWindow::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT)
            handleWindowEvent(event.window);
        else
            input_->handle(event);
    }
    return true;
}

void DesktopWindow::handleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: updateDrawableSize(); break;
    case SDL_WINDOWEVENT_EXPOSED: redrawNext(); break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        audio_->setFocusPaused(true);
        input_->releaseAll();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: audio_->setFocusPaused(false); break;
    default: break;
    }
}

void DesktopWindow::updateDrawableSize() {
    int pointsWide = 0, pointsHigh = 0, pixelsWide = 0, pixelsHigh = 0;
    SDL_GetWindowSize(window_, &pointsWide, &pointsHigh);
    SDL_GL_GetDrawableSize(window_, &pixelsWide, &pixelsHigh);
    Screen::setSize(pixelsWide, pixelsHigh);
    input_->setPixelScale({float(pixelsWide) / float(std::max(pointsWide, 1)), float(pixelsHigh) / float(std::max(pointsHigh, 1))},
                        pixelsHigh);
}

} // namespace engine
