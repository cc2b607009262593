/*
 * Keeps one GL texture per game texture, keyed by its address, and uploads it again only when the
 * version differs from the one last sent. Both get and opacity go through current, which also
 * stamps the entry with the frame counter. The endFrame call advances that counter and frees
 * entries whose texture has died or gone unused, so it belongs once at the end of every frame.
 */
#include "platform/desktop/GlTextureCache.h"

#include "platform/desktop/GlTextureLevel.h"
#include "platform/render/MipLevels.h"

namespace engine {

namespace {
// Frames a texture may go undrawn before its GPU copy is freed.
constexpr uint64_t keepFrames = 600;
} // namespace

GlTextureCache::GlTextureCache() {
    glGenTextures(1, &white_);
    const uint32_t pixel = 0xffffffffu;
    upload(white_, 1, 1, &pixel);
}

// Deleting the names needs the GL context still current, so the cache must go before it.
GlTextureCache::~GlTextureCache() {
    for (auto& [key, entry] : entries_) glDeleteTextures(1, &entry.name);
    glDeleteTextures(1, &white_);
}

void GlTextureCache::upload(GLuint name, int width, int height, const uint32_t* pixels) {
    uploadUnscaled(name, width, height, pixels);
    MipLevels::Level level{width, height, {}};
    int count = 0;
    while (level.width > 1 || level.height > 1) {
        // The first halving reads the caller's pixels, because level.pixels is still empty; later
        // ones read the level before. A 4x1 picture still loops, since one side is above 1.
        level = MipLevels::halve(level.width, level.height, count == 0 ? pixels : level.pixels.data());
        defineBgraLevel(++count, level.width, level.height, level.pixels.data());
    }
    // Undoes the limit of 0 set by uploadUnscaled, which would hide the levels just built.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, count);
}

void GlTextureCache::uploadUnscaled(GLuint name, int width, int height, const void* pixels) {
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    defineBgraLevel(0, width, height, pixels);
    // Level 0 alone is complete under the mipmapping samplers, which magnify it at one texel a pixel.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
}

GLuint GlTextureCache::get(const TexturePtr& texture) {
    if (!texture) return white_;
    return current(texture).name;
}

// The reference lasts until the texture's next version is seen or endFrame drops the entry.
const OpacityTable& GlTextureCache::opacity(const TexturePtr& texture) {
    Entry& entry = current(texture);
    if (!entry.opacity) entry.opacity.emplace(texture->width(), texture->height(), texture->pixels());
    return *entry.opacity;
}

GlTextureCache::Entry& GlTextureCache::current(const TexturePtr& texture) {
    Entry& entry = entries_[texture.get()];
    // Same address but a new texture: the old one died and the memory was reused.
    if (entry.name != 0 && entry.texture.lock() != texture) entry.version = 0;
    if (entry.name == 0) glGenTextures(1, &entry.name);
    if (entry.version != texture->version()) {
        upload(entry.name, texture->width(), texture->height(), texture->pixels().data());
        entry.version = texture->version();
        entry.texture = texture;
        entry.opacity.reset();
    }
    entry.lastUsed = frame_;
    return entry;
}

void GlTextureCache::endFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        // A texture last used at frame 10 survives while the counter is at most 610 and goes at
        // 611.
        if (entry.texture.expired() || frame_ - entry.lastUsed > keepFrames) {
            glDeleteTextures(1, &entry.name);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
