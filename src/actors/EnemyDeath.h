#pragma once

#include "actors/FlightOnDead.h"

// A shooter enemy down: one enemy less on the mission's counter.
class EnemyDeath : public FlightOnDead {
public:
    void OnDead(engine::GameObject* killer) override;
};
