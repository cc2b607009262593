#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class buttonPressed;

// Three quality buttons, one chosen at a time, each with its mark.
class QUALITYTAKER : public engine::Behaviour {
public:
    engine::Ref<buttonPressed> low, medium, high;
    engine::Ref<engine::GameObject> one, two, three;
    int qualityIndex = 0;

    void LowButton();
    void MediumButton();
    void HighButton();

    void start() override;

private:
    void choose(int level);
};
