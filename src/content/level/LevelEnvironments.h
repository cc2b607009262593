#pragma once

#include "platform/core/Ref.h"

#include <vector>

namespace engine {
class GameObject;
}

// The times of day and weathers a level can be flown in: each its own sky, fog, sun and
// drifting cloud deck. A level's props pick theirs when the level starts.
namespace LevelEnvironments {

// One object per LevelDesign::Environment, in that order, each off until a level picks it.
std::vector<engine::Ref<engine::GameObject>> build();
// The clear-day sky and sun, for a scene that has only that one.
void clearDay();

} // namespace LevelEnvironments
