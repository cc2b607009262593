#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class FlightSystem;
class FlightView;
namespace engine {
class WeaponController;
}

// The player's fire and switch buttons, the camera key and the look-back control.
class PlayerController : public engine::Behaviour {
public:
    engine::Ref<FlightSystem> flight;
    engine::Ref<FlightView> View;

protected:
    void start() override;
    void update() override;

private:
    engine::WeaponController* weapons() const;
};
