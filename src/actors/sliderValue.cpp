#include "actors/sliderValue.h"

#include "platform/ui/Slider.h"

void sliderValue::start() { mSlider = getComponent<engine::Slider>(); }

bool sliderValue::liftReached() const { return mSlider && mSlider->value() >= liftSpeed; }
