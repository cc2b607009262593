#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class LandingGear;
class Rigidbody;
} // namespace engine

// A landing zone: the aircraft must stop in it with the gear down, slowly enough.
class landingCollider : public engine::Behaviour {
public:
    float rv = 0.f;   // highest speed in m/s at which a landing counts
    bool ok = false;  // the landing has been counted
    engine::Ref<engine::LandingGear> mLandingGear;
    engine::Ref<engine::Rigidbody> rb;

    void onTriggerStay(engine::Collider& other) override;

private:
    bool slowEnough() const;
};
