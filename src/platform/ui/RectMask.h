#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/math/Rect.h"

#include <optional>

namespace engine {

// Clips what its children draw, and where they catch the pointer, to its own
// rect (a carousel's viewport). Nested masks clip to their overlap.
class RectMask : public Behaviour {
public:
    // The clip for this object's children, given the clip already in force above it.
    std::optional<Rect> clipFor(const std::optional<Rect>& outer) const;
};

} // namespace engine
