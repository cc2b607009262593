#include "platform/render/NullRenderBackend.h"

namespace engine {

void NullRenderBackend::drawFrame(const RenderFrame& frame) {
    ++frameCount_;
    lastFrame_ = frame;
    lastFrame_.ui = nullptr;
    lastFrame_.gui = nullptr;
}

} // namespace engine
