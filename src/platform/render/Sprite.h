#pragma once

#include "platform/core/math/Rect.h"
#include "platform/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

// A named region of a texture, drawn by UI images and the HUD.
struct Sprite {
    std::string name;
    TexturePtr texture;
    Rect rect;  // in texture pixels; empty means the whole texture
    float border = 0.f;  // texture pixels on each side kept unstretched when drawn sliced

    static std::shared_ptr<Sprite> fromTexture(TexturePtr texture, std::string name = {});
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace engine
