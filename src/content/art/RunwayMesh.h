#pragma once

#include "platform/render/Mesh.h"

// A runway along +Z centred on the origin: asphalt with painted edge lines, centre-line
// dashes, threshold bars and aiming marks at both ends, in vertex colours.
namespace RunwayMesh {

// Paving is cut into cells this long: its light is worked out per vertex.
inline constexpr float pavingCell = 50.f;

engine::MeshPtr build(float length, float width);

} // namespace RunwayMesh
