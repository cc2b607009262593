#pragma once

#include "actors/HoldControl.h"

#include <string>

// An on-screen touch button: holds the named touch-control button down while pressed.
class HoldButton : public HoldControl {
public:
    std::string button;

protected:
    void write(bool down) override;
};
