#pragma once

namespace engine {
class GameObject;
}

// The shooter's one map: open ground and, for every mission, its walled area with gates,
// buildings, crates and trees.
namespace ShooterWorld {

void build();

} // namespace ShooterWorld
