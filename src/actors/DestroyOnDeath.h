#pragma once

#include "actors/FlightOnDead.h"
#include "platform/core/Ref.h"

// A target that leaves nothing behind: at its death the object goes for good, after
// switching on the cut-away that watches it go, if it has one.
class DestroyOnDeath : public FlightOnDead {
public:
    engine::Ref<engine::GameObject> cutAway;

    void OnDead(engine::GameObject* killer) override;
};
