/*
 * Hides the guidance hand once the slider's value reaches the lift speed.
 */
#include "actors/sliderValue.h"

#include "game/Guidance.h"
#include "platform/ui/Slider.h"

void sliderValue::start() { mSlider = getComponent<engine::Slider>(); }

void sliderValue::CheckValue() {
    if (mSlider && mSlider->value() >= liftSpeed) hideGuidanceHand();
}
