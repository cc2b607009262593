#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class Slider;
}

// On the throttle slider: tells when it has been pushed far enough to lift off.
class sliderValue : public engine::Behaviour {
public:
    engine::Ref<engine::Slider> mSlider;
    float liftSpeed = 0.f;

    // Bound to the slider's value changes: past the lift value the throttle hint goes.
    void CheckValue();

protected:
    void start() override;
};
