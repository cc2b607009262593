/*
 * Enabling the model overwrites the rig's target, distance and height together.
 */
#include "progression/myCamPosition.h"

void myCamPosition::onEnable() {
    if (!myOrbit) return;
    myOrbit->playerCar = &transform();
    myOrbit->TPSDistance = distance;
    myOrbit->TPSHeight = height;
}
