/*
 * Derives a control's tint from its state and decides which graphic takes it.
 */
#include "platform/ui/Selectable.h"

namespace engine {

bool Selectable::isInteractable() const { return interactable && isActiveAndEnabled(); }

Color Selectable::stateTint() const {
    if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
    if (isPressed()) return {0.78f, 0.78f, 0.78f, 1.f};
    return Color::white();
}

bool Selectable::tints(const Graphic& graphic) const {
    // Once a target graphic is set, the one on the control's own object is no longer tinted.
    if (targetGraphic) return targetGraphic.get() == &graphic;
    return &graphic.gameObject() == &gameObject();
}

} // namespace engine
