#pragma once

#include "platform/combat/Missile.h"

// A thrown or launched grenade: it falls as it flies and bursts on impact or when its fuse
// runs out, hurting everything in its blast.
class Grenade : public engine::Missile {
public:
    float gravity = 9.81f;
    float fuse = 2.5f;  // seconds

    bool homing() const override { return false; }

protected:
    void start() override;
    void steer(float dt) override;

private:
    float burstTime_ = 0.f;
};
