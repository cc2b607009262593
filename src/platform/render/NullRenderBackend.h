#pragma once

#include "platform/render/RenderBackend.h"
#include "platform/render/RenderFrame.h"

#include <cstdint>
#include <vector>

namespace engine {

// Headless: counts frames and keeps a copy of the last one for tests. The copy's ui and
// gui pointers are cleared (they point into lists of that frame only); copies of the
// lists are kept beside it.
class NullRenderBackend : public RenderBackend {
public:
    void drawFrame(const RenderFrame& frame) override;

    int64_t frameCount() const { return frameCount_; }
    const RenderFrame& lastFrame() const { return lastFrame_; }
    const std::vector<UiDrawItem>& lastUi() const { return lastUi_; }
    const std::vector<GuiCommand>& lastGui() const { return lastGui_; }

private:
    int64_t frameCount_ = 0;
    RenderFrame lastFrame_;
    std::vector<UiDrawItem> lastUi_;
    std::vector<GuiCommand> lastGui_;
};

} // namespace engine
