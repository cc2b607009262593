#include "actors/PlayerController.h"

#include "actors/FlightSystem.h"
#include "actors/FlightView.h"
#include "platform/input/TouchControls.h"

using namespace engine;

namespace {
constexpr std::string_view fireButton = "Fire1";
constexpr std::string_view switchButton = "Fire2";
} // namespace

void PlayerController::start() { flight = getComponent<FlightSystem>(); }

// Fire is asked for every held frame; the launcher's own rate decides what leaves.
void PlayerController::update() {
    WeaponController* controller = weapons();
    if (controller && TouchControls::getButton(fireButton)) controller->launchWeapon();
    if (controller && TouchControls::getButtonDown(switchButton)) controller->switchWeapon();
    if (View && TouchControls::getKeyDown(KeyCode::C)) View->SwitchCameras();
}

WeaponController* PlayerController::weapons() const { return flight ? flight->WeaponControl.get() : nullptr; }
