/*
 * Answers only to "texture"; any other name gives nullopt, which differs from the empty string.
 */
#include "platform/render/MeshRenderer.h"

namespace engine {

std::optional<PropertyValue> MeshRenderer::property(std::string_view name) const {
    if (name != "texture") return std::nullopt;
    if (!material || !material->mainTexture) return std::string();
    return material->mainTexture->name();
}

} // namespace engine
