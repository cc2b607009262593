#pragma once

#include "content/level/LevelMenus.h"

namespace engine {
class GameObject;
}
namespace my {
class GameManager;
}

// The first-run guidance of the level scene: the demo camera that opens the first flight,
// the hands over the throttle, the stick, the fire control and the claim, the zone on the
// runway that shows how to lift off, and the balloon the fire hint is shown on.
namespace LevelGuidance {

void build(my::GameManager& manager, const LevelMenus::Screens& screens, engine::GameObject& flightCamera,
           engine::GameObject& firstLevel);

} // namespace LevelGuidance
