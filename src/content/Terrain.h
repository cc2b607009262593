#pragma once

// The ground of the level scene: a flat valley around both airfields, rolling
// farmland, and hills that rise towards the edge of the world.
namespace Terrain {

float heightAt(float x, float z);

inline constexpr int gridColumns = 241;  // samples along X and Z
inline constexpr float cellSize = 50.f;  // metres between samples

} // namespace Terrain
