#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/math/Vector3.h"

#include <vector>

namespace engine {

// The aircraft's landing gear: its state, switched by the "Gear" button or by the game,
// and where its wheels sit. The aeroplane controller rolls on these wheels while the gear
// is lowered; lowered gear also adds drag.
class LandingGear : public Behaviour {
public:
    enum class GearState { Raised, Lowered };

    struct Strut {
        Vector3 wheel;        // contact point in the aircraft's axes, strut fully extended
        bool steers = false;  // turned by the yaw input on the ground
    };

    // A steering nose wheel ahead of the centre of mass and two main wheels just behind it.
    std::vector<Strut> struts{{{0.f, -1.6f, 2.5f}, true}, {{-1.4f, -1.6f, -0.5f}}, {{1.4f, -1.6f, -0.5f}}};
    float suspensionTravel = 0.5f;  // metres a strut can be pushed in

    GearState state() const { return state_; }
    bool isLowered() const { return state_ == GearState::Lowered; }
    // Refused while the aircraft stands on its wheels.
    void raise();
    void lower() { state_ = GearState::Lowered; }
    void toggle();

    void update() override;

private:
    GearState state_ = GearState::Lowered;
};

} // namespace engine
