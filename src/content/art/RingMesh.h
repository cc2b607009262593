#pragma once

#include "platform/render/Mesh.h"

// The checkpoint ring: a torus standing upright, its opening facing along Z.
namespace RingMesh {

engine::MeshPtr build(float radius, float thickness);

} // namespace RingMesh
