#include "actors/PlayerController.h"

#include "actors/FlightSystem.h"
#include "actors/FlightView.h"
#include "platform/input/TouchControls.h"

using namespace engine;

namespace {
constexpr std::string_view fireButton = "Fire1";
constexpr std::string_view switchButton = "Fire2";
constexpr std::string_view cameraButton = "Camera";
constexpr std::string_view lookBackButton = "LookBack";
} // namespace

void PlayerController::start() { flight = getComponent<FlightSystem>(); }

// Fire is asked for every held frame; the launcher's own rate decides what leaves.
void PlayerController::update() {
    WeaponController* controller = weapons();
    if (controller && TouchControls::getButton(fireButton)) controller->launchWeapon();
    if (controller && TouchControls::getButtonDown(switchButton)) controller->switchWeapon();
    if (!View) return;
    // The camera key and the controller's camera button; the key map presses one for the other.
    if (TouchControls::getKeyDown(KeyCode::C) || TouchControls::getButtonDown(cameraButton)) View->SwitchCameras();
    View->LookBack(TouchControls::getButton(lookBackButton));
}

WeaponController* PlayerController::weapons() const { return flight ? flight->WeaponControl.get() : nullptr; }
