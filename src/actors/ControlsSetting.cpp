/*
 * Shows either the buttons or the handles and steers the time scale: PauseGame stops time, while
 * choosing or closing sets it back to 1.
 */
#include "actors/ControlsSetting.h"

#include "platform/core/Time.h"

using namespace engine;

void ControlsSetting::OnButton() { choose(true); }

void ControlsSetting::Onhandle() { choose(false); }

// The level stands still while the panel is open.
void ControlsSetting::PauseGame() { Time::setTimeScale(0.f); }

void ControlsSetting::ClosePanel() {
    gameObject().setActive(false);
    Time::setTimeScale(1.f);
}

void ControlsSetting::choose(bool buttons) {
    buttonObject->setActive(buttons);
    handleObject->setActive(!buttons);
    Time::setTimeScale(1.f);
}
