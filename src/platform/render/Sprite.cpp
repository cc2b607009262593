/*
 * Wraps a whole texture as a sprite; the texture must not be null, and is moved last because its
 * name and size are read first.
 */
#include "platform/render/Sprite.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::fromTexture(TexturePtr texture, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = name.empty() ? texture->name() : std::move(name);
    sprite->rect = {0.f, 0.f, float(texture->width()), float(texture->height())};
    sprite->texture = std::move(texture);
    return sprite;
}

} // namespace engine
