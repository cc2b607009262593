#pragma once

#include "platform/render/Texture.h"

// Soft white cloud puffs on a clear background that tile seamlessly, for cloud decks.
namespace CloudTexture {

engine::TexturePtr build();

} // namespace CloudTexture
