#pragma once

#include "platform/core/Prefab.h"
#include "platform/core/math/Vector3.h"

#include <vector>

namespace engine {
class GameObject;
}

// The enemy side of the combat levels: fighters flown by the AI, the battle area they guard,
// the spawner that keeps extra fighters in the air, and the sky they fight in.
namespace LevelEnemies {

// A fighter facing +Z; listed fighters count toward the objective.
engine::Prefab fighter(bool countsAsObjective);
// The centre of the area the fighters at posts guard, at the lowest post's height.
engine::GameObject& battleCentre(engine::GameObject& group, const std::vector<engine::Vector3>& posts);
// Keeps a few banks of cloud drifting in over the area; they hold nothing up.
void cloudCover(engine::GameObject& group, engine::Vector3 over);
// Keeps up to total fighters (the listed ones included) over the area, one every interval;
// these count for no objective.
void reinforcements(engine::GameObject& group, engine::Vector3 at, int total, float interval);

} // namespace LevelEnemies
