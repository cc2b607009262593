#pragma once

#include "content/level/LevelMenus.h"

namespace engine {
class GameObject;
}
namespace my {
class GameManager;
}

// The first-run guidance of the level scene: the hands over the throttle, the stick, the
// fire control and the claim; the demo that opens a first flight; the throttle zone on the
// runway; and the balloon in level one that the fire hint waits on.
namespace LevelGuidance {

void build(my::GameManager& manager, const LevelMenus::Screens& screens, engine::GameObject& flightCamera,
           engine::GameObject& firstLevel);

} // namespace LevelGuidance
