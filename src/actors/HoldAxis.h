#pragma once

#include "actors/HoldControl.h"

#include <string>

// An arrow of the button layout: sets a flight axis to its value while pressed.
class HoldAxis : public HoldControl {
public:
    std::string axis;
    float value = 1.f;

protected:
    void write(bool down) override;
};
