/*
 * Stores the new state before telling listeners; setting the current state again does nothing.
 */
#include "platform/ui/Toggle.h"

namespace engine {

void Toggle::setIsOn(bool on) {
    if (on == isOn_) return;
    isOn_ = on;
    showCheckmark();
    onValueChanged.invoke(on);
}

void Toggle::showCheckmark() {
    if (graphic) graphic->setEnabled(isOn_);
}

} // namespace engine
