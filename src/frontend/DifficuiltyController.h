#pragma once

#include "platform/core/Behaviour.h"

// A difficulty button of the shooter mode.
class DifficuiltyController : public engine::Behaviour {
public:
    void GameDifficulty(int index);
};
