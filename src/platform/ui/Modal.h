#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// A panel that owns the pointer and the back key while it is drawn: nothing drawn below
// it takes hits, and Escape (on key-down) runs onBack. A panel with no back action keeps
// Escape from reaching what lies behind it, and stays open.
class Modal : public Behaviour {
public:
    UiEvent<> onBack;
};

} // namespace engine
