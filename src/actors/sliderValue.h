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

    // The tutorial takes its hint away once this holds.
    bool liftReached() const;

protected:
    void start() override;
};
