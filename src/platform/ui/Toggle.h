#pragma once

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace engine {

// An on/off switch flipped by a click. Its checkmark graphic shows while it is on.
class Toggle : public Selectable {
public:
    UiEvent<bool> onValueChanged;
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void setIsOn(bool on);

    void start() override { showCheckmark(); }

protected:
    void click() override { setIsOn(!isOn_); }

private:
    void showCheckmark();

    bool isOn_ = true;
};

} // namespace engine
