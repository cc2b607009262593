#pragma once

#include "platform/core/math/Vector3.h"
#include "platform/render/Mesh.h"

#include <vector>

// The ground as one grid of Terrain samples, shared by the drawn mesh and the
// physics height field so that wheels touch what the player sees.
namespace TerrainMesh {

// The grid's first sample (south-west corner); the grid runs along +X and +Z from here.
engine::Vector3 origin();
// Terrain::heightAt at every grid point, row by row (rows along Z, columns along X).
std::vector<float> heights();
// Cells along each side of a tile: the ground is drawn in square tiles so a camera
// draws only the ones in its view.
inline constexpr int tileCells = 20;
// A rectangle of the ground, seen from above in world metres, that paving lies over.
struct Paved {
    float west, south, east, north;
};
// Triangles over the samples in tiles, row by row, coloured grass, rock and snow by
// height and slope. Positions are from origin(), as for the whole grid. Cells wholly
// inside a paved rectangle are left out: the paving hides them.
std::vector<engine::MeshPtr> tiles(const std::vector<float>& heights, const std::vector<Paved>& paved = {});
// Samples a distant tile keeps along each side: one in this many.
inline constexpr int distantStep = 2;
// The same tiles, in the same order, over every distantStep-th sample, for cameras far
// from them; each has a skirt round its rim that hides the slits beside a finer neighbour.
std::vector<engine::MeshPtr> distantTiles(const std::vector<float>& heights, const std::vector<Paved>& paved = {});
// From this far (metres from a tile's centre) a camera draws the distant tile.
inline constexpr float distantFrom = 2000.f;

} // namespace TerrainMesh
