/*
 * Copies the pointed-to lists, or empties them for null, before clearing the kept frame's pointers
 * to them.
 */
#include "platform/render/NullRenderBackend.h"

namespace engine {

void NullRenderBackend::drawFrame(const RenderFrame& frame) {
    ++frameCount_;
    lastFrame_ = frame;
    lastUi_ = frame.ui ? *frame.ui : std::vector<UiDrawItem>{};
    lastGui_ = frame.gui ? *frame.gui : std::vector<GuiCommand>{};
    lastFrame_.ui = nullptr;
    lastFrame_.gui = nullptr;
}

} // namespace engine
