/*
 * Maps the pointer's x to a value and the value back to the fill and handle anchors. Pointer input
 * and code both end in setValue, which stores the value and moves the visuals before listeners
 * run.
 */
#include "platform/ui/Slider.h"

#include "platform/core/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Slider::clampToRange(float value) const {
    // Sorting the limits allows a reversed range; std::clamp needs low not above high.
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::value() const { return clampToRange(value_); }

void Slider::setValue(float value) {
    float clamped = clampToRange(value);
    // Compares with the old value as clamped now: 8 stored in a range cut to 0 to 5 already reads
    // 5, so setting 5 fires nothing.
    bool changed = clamped != this->value();
    value_ = clamped;
    if (!changed) return;
    placeFillAndHandle();
    onValueChanged.invoke(clamped);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue == minValue) return 0.f;
    return (value() - minValue) / (maxValue - minValue);
}

void Slider::onPointerDown(const PointerEvent& event) { setValueAt(event.position); }

void Slider::onDrag(const PointerEvent& event) { setValueAt(event.position); }

void Slider::setValueAt(Vector2 screenPoint) {
    auto* rect = getComponent<RectTransform>();
    if (!isInteractable() || !rect) return;
    Rect area = rect->screenRect();
    if (area.width <= 0.f) return;
    // With x 100, width 200 and a range of 10 to 20, a pointer at 150 gives t 0.25 and value 12.5.
    float t = Mathf::clamp01((screenPoint.x - area.x) / area.width);
    setValue(minValue + (maxValue - minValue) * t);
}

void Slider::placeFillAndHandle() {
    float t = normalizedValue();
    if (fillRect) {
        fillRect->anchorMin.x = 0.f;
        fillRect->anchorMax.x = t;
    }
    if (handleRect) handleRect->anchorMin.x = handleRect->anchorMax.x = t;
}

} // namespace engine
