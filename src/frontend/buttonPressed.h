#pragma once

#include "platform/core/Behaviour.h"

// Remembers whether its button is the chosen one of a group.
class buttonPressed : public engine::Behaviour {
public:
    bool pressed = false;

    void IsPressed() { pressed = !pressed; }
};
