#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

// Draws a mesh with a material at its object's transform while active and enabled.
class MeshRenderer : public Behaviour {
public:
    MeshPtr mesh;
    MaterialPtr material;
    bool castShadows = true;
};

} // namespace engine
