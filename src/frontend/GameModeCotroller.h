#pragma once

#include "platform/core/Behaviour.h"

// The alone and team buttons of the shooter mode.
class GameModeCotroller : public engine::Behaviour {
public:
    void AloneGameMode();
    void TeamGameMode();
};
