#pragma once

#include "platform/render/RenderBackend.h"
#include "platform/render/RenderFrame.h"

#include <cstdint>

namespace engine {

// Headless: counts frames and keeps a copy of the last one for tests. The copy's
// ui and gui pointers are cleared, as they point into lists of that frame only.
class NullRenderBackend : public RenderBackend {
public:
    void drawFrame(const RenderFrame& frame) override;

    int64_t frameCount() const { return frameCount_; }
    const RenderFrame& lastFrame() const { return lastFrame_; }

private:
    int64_t frameCount_ = 0;
    RenderFrame lastFrame_;
};

} // namespace engine
