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

    // "texture": the name of the material's main texture, empty without one.
    std::optional<PropertyValue> property(std::string_view name) const override;
};

} // namespace engine
