#pragma once

#include "platform/render/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine {

// A whole texture stretched over its rect.
class RawImage : public Graphic {
public:
    TexturePtr texture;
};

} // namespace engine
