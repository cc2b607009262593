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
    // Written from the next frame, before it is shown; cleared once taken.
    std::optional<std::filesystem::path> screenshot;
    bool screenshotSaved = true;

    void endFrame() override;
};

} // namespace engine
