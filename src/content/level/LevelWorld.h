#pragma once

// The fixed world around every level: the terrain with its ground collider, both
// airfields with their buildings, and the valley's trees.
namespace LevelWorld {

void build();

} // namespace LevelWorld
