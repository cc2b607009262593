/*
 * Works out an element's screen rect from its anchors by recursing up to the root canvas or the
 * topmost element, then placing each level inside the rect of the one above. Nothing is cached, so
 * a change to a parent shows in the next screenRect call. The setters only write fields and return
 * the element for chaining.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace engine {

Canvas* RectTransform::canvas() const { return getComponentInParent<Canvas>(); }

// Nested canvases use the root canvas's factor; without a canvas, one reference unit is one pixel.
float RectTransform::scaleFactor() const {
    Canvas* own = canvas();
    return own ? own->rootCanvas()->scaleFactor() : 1.f;
}

namespace {
Rect wholeScreen() { return Rect(0.f, 0.f, float(Screen::width()), float(Screen::height())); }
} // namespace

Rect RectTransform::screenRect() const { return layout(scaleFactor()); }

float RectTransform::lossyScale() const { return localScale * scaleAbove(); }

float RectTransform::scaleAbove() const {
    float scale = 1.f;
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (auto* above = t->gameObject().getComponent<RectTransform>()) scale *= above->localScale;
    return scale;
}

Rect RectTransform::layout(float canvasScale) const {
    Canvas* own = getComponent<Canvas>();
    // A root canvas ignores its own anchors and ends the recursion.
    if (own && own->isRootCanvas()) return wholeScreen();
    Transform* parent = transform().parent();
    RectTransform* above = parent ? parent->gameObject().getComponentInParent<RectTransform>() : nullptr;
    Rect area = above ? above->layout(canvasScale) : wholeScreen();
    // The element's own scale works about its pivot; the scales above it move it too.
    const float placeScale = canvasScale * scaleAbove();
    const float scale = placeScale * localScale;
    Vector2 cornerMin{area.x + anchorMin.x * area.width, area.y + anchorMin.y * area.height};
    Vector2 cornerMax{area.x + anchorMax.x * area.width, area.y + anchorMax.y * area.height};
    Vector2 size = cornerMax - cornerMin + sizeDelta * scale;
    Vector2 pivotAnchor{cornerMin.x + (cornerMax.x - cornerMin.x) * pivot.x,
                        cornerMin.y + (cornerMax.y - cornerMin.y) * pivot.y};
    // With canvas scale 2 in a 1920 by 1080 parent, centred anchors and pivot, position (100, 0)
    // and sizeDelta (200, 50) put the pivot at (1160, 540) and give the rect (960, 490, 400, 100).
    Vector2 pivotPoint = pivotAnchor + anchoredPosition * placeScale;
    return Rect(pivotPoint.x - size.x * pivot.x, pivotPoint.y - size.y * pivot.y, size.x, size.y);
}

RectTransform& RectTransform::setRect(Vector2 anchor, Vector2 position, Vector2 size) {
    anchorMin = anchorMax = anchor;
    anchoredPosition = position;
    sizeDelta = size;
    return *this;
}

RectTransform& RectTransform::stretch() {
    anchorMin = {0.f, 0.f};
    anchorMax = {1.f, 1.f};
    anchoredPosition = {};
    sizeDelta = {};
    return *this;
}

RectTransform& RectTransform::betweenBannerStrips() {
    // Must come first, as stretch clears sizeDelta. The pivot is left alone: at 0.5 the lost
    // height is split evenly between top and bottom.
    stretch();
    sizeDelta.y = -2.f * Canvas::bannerStrip;
    return *this;
}

} // namespace engine
