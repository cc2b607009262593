#pragma once

#include "content/AircraftDesign.h"

#include <vector>

// Every aircraft in hangar order; index 0 is the starter, always owned.
const std::vector<AircraftDesign>& aircraftCatalogue();
// The most hit points any aircraft can have: the hangar sells damage upgrades up to each one's cap.
float highestHitPoints();
