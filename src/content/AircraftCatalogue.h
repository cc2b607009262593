#pragma once

#include "content/AircraftDesign.h"

#include <vector>

// Every aircraft in hangar order; index 0 is the starter, always owned.
const std::vector<AircraftDesign>& aircraftCatalogue();
