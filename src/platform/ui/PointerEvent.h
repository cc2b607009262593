#pragma once

#include "platform/core/math/Vector2.h"

namespace engine {

// Screen pixels, origin bottom-left; delta is the move since the last event.
struct PointerEvent {
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
};

} // namespace engine
