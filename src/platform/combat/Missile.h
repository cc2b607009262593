#pragma once

#include "platform/combat/Projectile.h"

namespace engine {

// A homing missile: turns toward its target and damages every object within its blast radius,
// on impact or when it passes close enough to its target.
class Missile : public Projectile {
public:
    float turnSpeed = 90.f;       // degrees per second
    float blastRadius = 15.f;
    float fuseDistance = 5.f;     // goes off this near its target

    bool homing() const override { return true; }

protected:
    void steer(float dt) override;
    void detonate(Vector3 point, GameObject* struck) override;
};

} // namespace engine
