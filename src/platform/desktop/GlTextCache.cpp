/*
 * Renders strings with SDL_ttf into GL textures and keeps them for reuse. get() looks a string up
 * by its text and layout, renders it on a miss and stamps it with the current frame. endFrame()
 * moves the frame count on and deletes images that have gone unused too long, so it belongs once
 * at the end of each frame. Opened fonts are kept by size until the cache is destroyed.
 */
#include "platform/desktop/GlTextCache.h"

#include "platform/core/DataDirectories.h"
#include "platform/desktop/GlTextureCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace engine {

namespace {
constexpr uint64_t keepFrames = 120;
constexpr int largestFont = 256;

// The text goes last because it may hold slashes itself; the three numbers before it cannot, so
// different requests never share a key.
std::string key(const std::string& text, int pixelSize, int wrapWidth, GlTextCache::LineAlign align) {
    return std::to_string(pixelSize) + '/' + std::to_string(wrapWidth) + '/' + std::to_string(int(align)) + '/' + text;
}

int ttfAlign(GlTextCache::LineAlign align) {
    switch (align) {
    case GlTextCache::LineAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
    case GlTextCache::LineAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    default: return TTF_WRAPPED_ALIGN_LEFT;
    }
}

// RGBA bytes, bottom row first, as GL textures are laid out.
std::vector<uint8_t> bottomUpPixels(SDL_Surface& surface) {
    const size_t stride = size_t(surface.w) * 4;
    std::vector<uint8_t> pixels(stride * size_t(surface.h));
    const auto* source = static_cast<const uint8_t*>(surface.pixels);
    // Only the stride is copied, as a surface row may be padded up to its pitch. In a surface 3
    // rows high, row 0 lands in row 2.
    for (int row = 0; row < surface.h; ++row)
        std::copy_n(source + size_t(row) * size_t(surface.pitch), stride,
                    pixels.begin() + std::ptrdiff_t(size_t(surface.h - 1 - row) * stride));
    return pixels;
}
} // namespace

std::filesystem::path GlTextCache::defaultFont() {
    const std::filesystem::path font = "fonts/truetype/dejavu/DejaVuSans.ttf";
    return DataDirectories::find(font).value_or(std::filesystem::path("/usr/share") / font);
}

GlTextCache::GlTextCache(std::filesystem::path fontPath) : fontPath_(std::move(fontPath)) {
    if (TTF_Init() != 0) throw std::runtime_error(std::string("SDL_ttf does not start: ") + TTF_GetError());
    // Fail now, not on the first label.
    font(18);
}

GlTextCache::~GlTextCache() {
    for (auto& [key, image] : images_) glDeleteTextures(1, &image.texture);
    // Fonts have to be closed before TTF_Quit() shuts the library down.
    for (auto& [size, font] : fonts_) TTF_CloseFont(font);
    TTF_Quit();
}

TTF_Font* GlTextCache::font(int pixelSize) {
    // Sizes outside the range share the font at its limit: 300 gives the one for 256.
    pixelSize = std::clamp(pixelSize, 1, largestFont);
    auto it = fonts_.find(pixelSize);
    if (it != fonts_.end()) return it->second;
    TTF_Font* opened = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    if (!opened) throw std::runtime_error("font " + fontPath_.string() + " does not open: " + TTF_GetError());
    fonts_[pixelSize] = opened;
    return opened;
}

// Returns null for empty text or a failed render. A failure is not stored, so the next call tries
// again. The pointer leads into the cache and must not be kept past the endFrame() that drops the
// entry.
const GlTextCache::TextImage* GlTextCache::get(const std::string& text, int pixelSize, int wrapWidth, LineAlign align) {
    if (text.empty()) return nullptr;
    std::string id = key(text, pixelSize, wrapWidth, align);
    auto it = images_.find(id);
    if (it == images_.end()) {
        TextImage image = render(text, pixelSize, wrapWidth, align);
        if (image.texture == 0) return nullptr;
        it = images_.emplace(std::move(id), image).first;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

GlTextCache::TextImage GlTextCache::render(const std::string& text, int pixelSize, int wrapWidth, LineAlign align) {
    TTF_Font* face = font(pixelSize);
    // The alignment is a setting of the font, which other labels of this size share, so it is set
    // before each render.
    TTF_SetFontWrappedAlign(face, ttfAlign(align));
    // A wrap width of 0 breaks only at newlines. A negative width would turn into a huge unsigned
    // one, so it counts as 0.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended_Wrapped(face, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                           Uint32(std::max(wrapWidth, 0)));
    if (!rendered) return {};
    // bottomUpPixels() counts on four bytes a pixel in RGBA order.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return {};
    TextImage image;
    image.width = rgba->w;
    image.height = rgba->h;
    std::vector<uint8_t> pixels = bottomUpPixels(*rgba);
    SDL_FreeSurface(rgba);
    glGenTextures(1, &image.texture);
    // Text is drawn at the size it was rendered, so it needs no smaller copies.
    GlTextureCache::uploadUnscaled(image.texture, image.width, image.height, pixels.data());
    return image;
}

void GlTextCache::endFrame() {
    ++frame_;
    for (auto it = images_.begin(); it != images_.end();) {
        // An image last used in frame 10 is kept at frame 130 and deleted at 131. erase() returns
        // the next entry, so the iterator moves on only in the other branch.
        if (frame_ - it->second.lastUsed > keepFrames) {
            glDeleteTextures(1, &it->second.texture);
            it = images_.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace engine
