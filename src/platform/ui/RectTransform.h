#pragma once

#include "platform/core/Component.h"
#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector2.h"

namespace engine {

class Canvas;

// Layout of a UI element inside its parent's rect: anchors pick a region of the
// parent, sizeDelta and anchoredPosition add reference pixels scaled by the canvas.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100.f, 100.f};
    // Shrinks or grows the element about its pivot, and everything below it with it.
    float localScale = 1.f;

    // Screen pixels, origin bottom-left. A root canvas covers the whole screen.
    Rect screenRect() const;
    // The canvas that lays this element out (nearest above, or on this object), or null.
    Canvas* canvas() const;
    float scaleFactor() const;
    // The product of localScale over this element and the elements above it.
    float lossyScale() const;

    // One anchor point for both corners: a fixed-size element placed relative to it.
    RectTransform& setRect(Vector2 anchor, Vector2 position, Vector2 size);
    // Anchors at the parent's corners: the element follows the parent's size.
    RectTransform& stretch();
    // The parent's width and its height less a banner strip at the top and at the bottom.
    RectTransform& betweenBannerStrips();

private:
    float scaleAbove() const;
    // The scale is the same for a whole tree; work it out once per call.
    Rect layout(float scale) const;
};

} // namespace engine
