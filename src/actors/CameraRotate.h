#pragma once

#include "platform/core/Behaviour.h"

// Spins its object about its own vertical axis.
class CameraRotate : public engine::Behaviour {
public:
    float speed = 0.f;  // degrees per second

    void update() override;
};
