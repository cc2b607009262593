#pragma once

#include "platform/ui/PointerEvent.h"

namespace engine {

// Told when the pointer goes down on its object (or a child) and when that press ends.
struct PointerDownReceiver {
    virtual ~PointerDownReceiver() = default;
    virtual void onPointerDown(const PointerEvent&) = 0;
    virtual void onPointerUp(const PointerEvent&) = 0;
};

} // namespace engine
