#pragma once

// The complete screen's reveal of the next vehicle models; it connects itself through a Seam.
class VehicleReveal {
public:
    virtual ~VehicleReveal() = default;

    virtual void activate() = 0;
};
