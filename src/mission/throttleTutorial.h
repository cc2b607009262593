#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

#include <string>

namespace engine {
class Slider;
}

// A zone on the runway: an aircraft rolling in at full throttle is shown how to lift off.
class throttleTutorial : public engine::Behaviour {
public:
    std::string playerTag = "Player";
    engine::Ref<engine::Slider> mSlider;

protected:
    void onTriggerEnter(engine::Collider& other) override;
};
