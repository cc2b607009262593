#pragma once

#include "platform/core/Behaviour.h"

// Spins its object about the world's vertical axis (helicopter rotors).
class RotateAround : public engine::Behaviour {
public:
    float Speed = 50.f;  // degrees per second

    void update() override;
};
