#pragma once

#include "platform/core/Behaviour.h"

// Bobs a decoration up and down between two heights.
class SnowManMove : public engine::Behaviour {
public:
    float Uperlimit = 0.f;
    float Lowerlimit = 0.f;
    float MoveSpeed = 0.f;
    bool moveUpward = false;
    bool movedownward = true;

protected:
    void start() override { movedownward = true; }
    void update() override;

private:
    void move(float direction);
};
