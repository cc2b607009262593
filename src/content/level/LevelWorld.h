#pragma once

// The fixed world around every level: sky, fog and sun, the terrain with its
// ground collider, both airfields with their buildings, and the valley's trees.
namespace LevelWorld {

void build();
// The daylight sky, fog and sun every outdoor scene shares.
void skyAndSun();

} // namespace LevelWorld
