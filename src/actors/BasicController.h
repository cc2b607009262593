#pragma once

#include "platform/core/Behaviour.h"

// A test aid: moves its object one unit per frame with WASD, Q and E.
class BasicController : public engine::Behaviour {
protected:
    void update() override;
};
