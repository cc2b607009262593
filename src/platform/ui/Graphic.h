#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

// Base of everything a canvas draws: while active and enabled, with a
// RectTransform, under canvases that are all enabled. Only raycast targets
// catch the pointer.
class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;

    Canvas* canvas() const;
    // The element's RectTransform, or null when it has none (then it is not drawn).
    RectTransform* rectTransform() const;
};

} // namespace engine
