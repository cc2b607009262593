#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Rect.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/ui/ImageType.h"
#include "platform/ui/TextAnchor.h"

#include <optional>
#include <string>

namespace engine {

class Canvas;

// One graphic as the renderer draws it: screen pixels, bottom-left origin.
struct UiDrawItem {
    enum class Kind { Image, Text };
    Kind kind = Kind::Image;
    Rect rect;
    Color color;
    SpritePtr sprite;
    TexturePtr texture;
    ImageType imageType = ImageType::Simple;
    float fillAmount = 1.f;
    std::string text;
    int fontSize = 0;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    const Canvas* canvas = nullptr;
    std::optional<Rect> clip;  // screen pixels; nothing outside it shows (set by a RectMask above)
};

} // namespace engine
