/*
 * Turns a click that Selectable passes on into an event for listeners.
 */
#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

class Button : public Selectable {
public:
    UiEvent<> onClick;

protected:
    void click() override { onClick.invoke(); }
};

} // namespace engine
