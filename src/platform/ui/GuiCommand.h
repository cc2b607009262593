#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"

#include <string>

namespace engine {

// One immediate-mode drawing call. rect is in screen pixels with the origin at
// the top left and y growing downwards.
struct GuiCommand {
    enum class Kind { Texture, Sprite, Label };
    Kind kind = Kind::Texture;
    Rect rect;
    Color color;
    TexturePtr texture;
    SpritePtr sprite;
    std::string text;
    int fontSize = 0;
};

} // namespace engine
