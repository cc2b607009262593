#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <vector>

class Helicopter;

// The escape helicopter's flight: it comes down onto its pad when called in, rotors
// turning, stops them once down, and lifts off a moment after the soldier is aboard.
class HelicopterFlight : public engine::Behaviour {
public:
    float approachHeight = 30.f;
    float descentSpeed = 8.f;   // metres per second
    float climbSpeed = 5.f;
    float liftOffDelay = 1.5f;  // seconds after boarding
    std::vector<engine::Ref<engine::GameObject>> rotors;

protected:
    void onEnable() override;
    void update() override;

private:
    void spin(bool on) const;

    engine::Ref<Helicopter> helicopter_;
    float groundY_ = 0.f;
    bool landed_ = false;
    float boardedAt_ = -1.f;
};
