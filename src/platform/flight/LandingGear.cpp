#include "platform/flight/LandingGear.h"

#include "platform/flight/AeroplaneController.h"
#include "platform/flight/FlightControls.h"
#include "platform/input/TouchControls.h"

namespace engine {

void LandingGear::raise() {
    AeroplaneController* controller = getComponent<AeroplaneController>();
    if (controller && controller->isGrounded()) return;
    state_ = GearState::Raised;
}

void LandingGear::toggle() { isLowered() ? raise() : lower(); }

// Read once per frame, not per physics step, so one press toggles once.
void LandingGear::update() {
    if (TouchControls::getButtonDown(FlightControls::Gear)) toggle();
}

} // namespace engine
