#pragma once

#include "platform/core/Behaviour.h"

// Plays the click through the audio controller.
class buttonPressSound : public engine::Behaviour {
public:
    void buttonPressEffect();
};
