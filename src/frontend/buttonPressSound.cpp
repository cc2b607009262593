/*
 * Passes a button press to the shared SettingController, and stays silent without one.
 */
#include "frontend/buttonPressSound.h"

#include "frontend/SettingController.h"

void buttonPressSound::buttonPressEffect() {
    if (SettingController::_Instance) SettingController::_Instance->PlayOnButtonPress();
}
