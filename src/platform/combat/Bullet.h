#pragma once

#include "platform/combat/Projectile.h"

namespace engine {

// A fast gun round: straight flight, damage to what it strikes.
class Bullet : public Projectile {
protected:
    void detonate(Vector3 point, GameObject* struck) override;
};

} // namespace engine
