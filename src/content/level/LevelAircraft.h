#pragma once

#include "mission/TruckSwitchManager.h"

#include <vector>

namespace engine {
class GameObject;
class Slider;
}

// Every aircraft of the catalogue as the level flies it, in catalogue order and inactive
// until placement: physics, flight model, gear, engine sound, paint, and the
// end-of-level camera as its first child.
namespace LevelAircraft {

std::vector<TruckSwitchManager::properties> build(engine::GameObject& chaseCamera, engine::Slider& throttle);

} // namespace LevelAircraft
