#pragma once

#include "platform/core/EngineSystem.h"

#include <filesystem>
#include <optional>

namespace engine {

class DesktopWindow;

// Shows the frames of an engine that something other than the window drives (a
// script ticks it on its own clock): at the end of every frame the picture is
// swapped to the screen and the window's events are read.
class WindowPresenter : public EngineSystem {
public:
    DesktopWindow* window = nullptr;
    bool screenshotSaved = true;

    // Written from the next frame, drawn whether or not it shows something new.
    void photographNextFrame(const std::filesystem::path& path);
    void endFrame() override;

private:
    std::optional<std::filesystem::path> screenshot_;  // cleared once taken
};

} // namespace engine
