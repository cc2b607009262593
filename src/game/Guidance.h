#pragma once

#include "game/Seam.h"

// The hand service's calls that every scene makes; the scene's hand service connects
// itself through a Seam, so a scene without hands simply shows none.
class Guidance {
public:
    virtual ~Guidance() = default;

    virtual void viewHand(int index, float time) = 0;
    virtual void HideHand() = 0;
};

inline void requestGuidanceHand(int index, float time) { Seam<Guidance>::call(&Guidance::viewHand, index, time); }
inline void hideGuidanceHand() { Seam<Guidance>::call(&Guidance::HideHand); }
