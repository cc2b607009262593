#pragma once

#include "content/LevelDesign.h"

#include <vector>

// The ten levels in play order.
const std::vector<LevelDesign>& levelDesigns();
