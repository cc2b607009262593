/*
 * Passes its own disabling on to VehicleReveal::activate through the Seam.
 */
#include "actors/whenDisableOnNext.h"

#include "game/VehicleReveal.h"

void whenDisableOnNext::onDisable() { Seam<VehicleReveal>::call(&VehicleReveal::activate); }
