/*
 * Spawns the effect with the point's position and rotation, if both are set.
 */
#include "actors/particleEjectorPoint.h"

void particleEjectorPoint::Eject() {
    if (point && particleYouWantToEject) instantiate(particleYouWantToEject, point->position(), point->rotation());
}
