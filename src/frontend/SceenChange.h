#pragma once

#include "platform/core/Behaviour.h"

// Moves straight on to the splash scene.
class SceenChange : public engine::Behaviour {
public:
    void start() override;
};
