/*
 * Switches the other camera object off, detaches itself and keeps facing the target.
 */
#include "actors/ActionCamera.h"

using namespace engine;

void ActionCamera::onEnable() {
    flighTCamea->setActive(false);
    transform().setParent(nullptr, true);
}

void ActionCamera::update() {
    if (target) transform().lookAt(*target);
}
