#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/DragReceiver.h"
#include "platform/ui/PointerDownReceiver.h"

namespace engine {
class RectTransform;
}

// The handle layout's stick: dragging the knob away from the centre rolls (sideways) and
// pitches (up and down); letting go centres it.
class StickHandle : public engine::Behaviour, public engine::PointerDownReceiver, public engine::DragReceiver {
public:
    engine::Ref<engine::RectTransform> knob;
    float travel = 70.f;  // reference pixels from the centre to full deflection

    void onPointerDown(const engine::PointerEvent& event) override;
    void onPointerUp(const engine::PointerEvent& event) override;
    void onDrag(const engine::PointerEvent& event) override;
    void onEndDrag(const engine::PointerEvent& event) override;

protected:
    void onDisable() override;

private:
    void deflect(engine::Vector2 screenOffset);
    void centre();
};
