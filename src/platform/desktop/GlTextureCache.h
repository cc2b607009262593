#pragma once

#include "platform/desktop/OpacityTable.h"
#include "platform/render/Texture.h"

#include <epoxy/gl.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>

namespace engine {

// GPU copies of the game's textures, refreshed when a texture's version
// changes and dropped once the texture is gone or unused for a while.
class GlTextureCache {
public:
    GlTextureCache();
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // The texture's GL name; a plain white texture for null.
    GLuint get(const TexturePtr& texture);
    GLuint white() const { return white_; }
    // Which boxes of the texture hide what lies under them; worked out once per version.
    const OpacityTable& opacity(const TexturePtr& texture);
    void endFrame();

    // Uploads RGBA8 rows, bottom row first, and builds mipmaps.
    static void upload(GLuint name, int width, int height, const uint32_t* pixels);
    // The same for a picture only ever drawn pixel for pixel: one level, no mipmaps to build.
    static void uploadUnscaled(GLuint name, int width, int height, const void* pixels);

private:
    struct Entry {
        std::weak_ptr<Texture> texture;
        GLuint name = 0;
        uint64_t version = 0;
        uint64_t lastUsed = 0;
        std::optional<OpacityTable> opacity;
    };

    Entry& current(const TexturePtr& texture);

    std::unordered_map<const Texture*, Entry> entries_;
    GLuint white_ = 0;
    uint64_t frame_ = 0;
};

} // namespace engine
