#pragma once

#include "game/VehicleReveal.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"

#include <vector>

// Reveals the vehicle models one after another, each a second after its cue.
class nextPlaneActivator : public engine::Behaviour, public VehicleReveal {
public:
    static engine::Static<engine::Ref<nextPlaneActivator>> instance;

    std::vector<engine::Ref<engine::GameObject>> planes;  // in unlock order
    int index = 0;                                        // the model shown last

    void activate() override;
    void showPlane();

    void awake() override;
};
