#pragma once

#include "platform/render/Mesh.h"

// A runway along +Z centred on the origin: asphalt with painted edge lines, centre-line
// dashes, threshold bars and aiming marks at both ends, in vertex colours.
namespace RunwayMesh {

engine::MeshPtr build(float length, float width);

} // namespace RunwayMesh
