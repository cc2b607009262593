#pragma once

#include "actors/FlightOnDead.h"

// The player's aircraft went down: the level fails a moment later.
class PlayerDead : public FlightOnDead {
public:
    void OnDead(engine::GameObject* killer) override;
};
