#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Slider;
}
class DamageManager;

// The health bar of the player's aircraft.
class healthManager : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> healthSlider;
    engine::Ref<DamageManager> dm;

    void TakeDamage();

protected:
    void start() override;
};
