#pragma once

#include "game/Seam.h"

// The reveal of the next vehicle models; the scene's revealer connects itself through a Seam.
class VehicleReveal {
public:
    virtual ~VehicleReveal() = default;

    virtual void activate() = 0;
};
