#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Color.h"
#include "platform/ui/Graphic.h"

namespace engine {

class EventSystem;

// Base of the controls the pointer works. A non-interactable control takes no
// clicks but still blocks what lies beneath it, as its graphic is still there.
class Selectable : public Behaviour {
public:
    bool interactable = true;
    // The graphic tinted by the control's state; the one on its own object if left empty.
    Ref<Graphic> targetGraphic;

    // Interactable and active and enabled: what the pointer may work.
    bool isInteractable() const;
    // Held down by the pointer right now.
    bool isPressed() const { return pressed_ && isInteractable(); }
    // Normal, pressed or disabled look, multiplied into the target graphic's colour.
    Color stateTint() const;
    bool tints(const Graphic& graphic) const;

protected:
    // A full click (down and up over this control) landed.
    virtual void click() {}

private:
    friend class EventSystem;
    bool pressed_ = false;
};

} // namespace engine
