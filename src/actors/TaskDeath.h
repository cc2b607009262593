#pragma once

#include "actors/FlightOnDead.h"

// A task target destroyed (a tank, the ammunition room): one task less.
class TaskDeath : public FlightOnDead {
public:
    void OnDead(engine::GameObject* killer) override;
};
