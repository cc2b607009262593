#pragma once

// What the player's aircraft and the revive offer tell the level controller, which
// connects itself through a Seam.
class LevelFailure {
public:
    virtual ~LevelFailure() = default;

    virtual void levelFailed(float timeDelay) = 0;
    // The revive offer's fill ran out: the failed menu replaces it.
    virtual void reviveOfferEnded() = 0;
};
