#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/ImageType.h"

namespace engine {

// A sprite stretched over its rect; without a sprite a plain coloured rect.
class Image : public Graphic {
public:
    SpritePtr sprite;
    ImageType type = ImageType::Simple;
    float fillAmount = 1.f;
};

} // namespace engine
