#pragma once

#include "platform/ui/PointerEvent.h"

namespace engine {

// Takes over a press on its object (or a child) once the pointer moves past the drag threshold.
struct DragReceiver {
    virtual ~DragReceiver() = default;
    virtual void onBeginDrag(const PointerEvent&) {}
    virtual void onDrag(const PointerEvent&) = 0;
    virtual void onEndDrag(const PointerEvent&) {}
};

} // namespace engine
