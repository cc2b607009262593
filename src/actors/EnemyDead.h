#pragma once

#include "actors/FlightOnDead.h"

// Scores a kill when the player's aircraft brought this enemy down.
class EnemyDead : public FlightOnDead {
public:
    int ScoreAdd = 250;

    void OnDead(engine::GameObject* killer) override;
};
