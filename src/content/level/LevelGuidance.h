#pragma once

#include "content/level/LevelMenus.h"

// The first-run guidance of the level scene: the hands over the throttle, the stick and
// the claim, and the zone on the runway that shows how to lift off.
namespace LevelGuidance {

void build(const LevelMenus::Screens& screens);

} // namespace LevelGuidance
