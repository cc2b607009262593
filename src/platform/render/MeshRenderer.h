#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Inspectable.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace engine {

// Draws a mesh with a material at its object's transform while active and enabled.
class MeshRenderer : public Behaviour, public Inspectable {
public:
    MeshPtr mesh;
    MaterialPtr material;
    bool castShadows = true;
    // Drawn instead of mesh by a camera at least distantFrom metres from the mesh's centre:
    // a coarser copy whose missing detail would be smaller than a pixel there.
    MeshPtr distantMesh;
    float distantFrom = 0.f;

    // "texture": the name of the material's main texture, empty without one.
    std::optional<PropertyValue> property(std::string_view name) const override;
};

} // namespace engine
