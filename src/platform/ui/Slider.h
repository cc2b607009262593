#pragma once

#include "platform/core/Ref.h"
#include "platform/ui/DragReceiver.h"
#include "platform/ui/PointerDownReceiver.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// A left-to-right value bar. Pressing or dragging on it sets the value at the pointer.
class Slider : public Selectable, public PointerDownReceiver, public DragReceiver {
public:
    float minValue = 0.f;
    float maxValue = 1.f;
    bool wholeNumbers = false;
    UiEvent<float> onValueChanged;
    // Stretched to the value (fill) or moved to it (handle), when set.
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    // Always inside the current range, even after the range was narrowed.
    float value() const;
    void setValue(float value);
    float normalizedValue() const;

    void onPointerDown(const PointerEvent& event) override;
    void onPointerUp(const PointerEvent&) override {}
    void onDrag(const PointerEvent& event) override;

    void lateUpdate() override { placeFillAndHandle(); }

private:
    float clampToRange(float value) const;
    void setValueAt(Vector2 screenPoint);
    void placeFillAndHandle();

    float value_ = 0.f;
};

} // namespace engine
