#include "actors/whenDisableOnNext.h"

#include "game/Seam.h"
#include "game/VehicleReveal.h"

void whenDisableOnNext::onDisable() { Seam<VehicleReveal>::call(&VehicleReveal::activate); }
