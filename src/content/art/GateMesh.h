#pragma once

#include "platform/render/Mesh.h"

// A race gate: two pylons and a bar across their tops, standing on the origin with
// the opening facing along Z.
namespace GateMesh {

engine::MeshPtr build(float width, float height);

} // namespace GateMesh
