#pragma once

#include "actors/FlightOnDead.h"

// The shooter's soldier has fallen: the mission fails as when its time runs out.
class SoldierDead : public FlightOnDead {
public:
    void OnDead(engine::GameObject* killer) override;
};
