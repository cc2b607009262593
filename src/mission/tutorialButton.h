#pragma once

#include "platform/core/Behaviour.h"

// On a scene control: moves the hand on to the next step when pressed.
class tutorialButton : public engine::Behaviour {
public:
    void showIndexTutorial(int tutorialIndex);
};
