#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector2.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

// How a surface is shaded: a tint, an optional texture with offset and tiling.
struct Material {
    std::string name;
    Color color = Color::white();
    TexturePtr mainTexture;
    Vector2 mainTextureOffset;
    Vector2 mainTextureScale = Vector2::one();
    bool unlit = false;        // ignores lights and fog shading (sky, glow, effects)
    bool transparent = false;  // blended, drawn after the opaque items
};

using MaterialPtr = std::shared_ptr<Material>;

} // namespace engine
