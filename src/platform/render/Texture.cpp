/*
 * Stores a picture as packed 32-bit pixels, row after row, and edits it on the CPU. Writes go
 * through pack() and raise version_, reads go through unpack(), so colours are held at 8 bits a
 * channel.
 */
#include "platform/render/Texture.h"

#include <algorithm>

namespace engine {

namespace {
// Adding 0.5 rounds to the nearest step instead of cutting off: 0.5 becomes 128.
uint32_t channel(float v) { return uint32_t(Mathf::clamp01(v) * 255.f + 0.5f); }
} // namespace

Texture::Texture(int width, int height, std::string name)
    : width_(std::max(1, width)), height_(std::max(1, height)), name_(std::move(name)),
      pixels_(size_t(width_) * size_t(height_), pack(Color::white())) {}

// Red sits in the lowest byte: opaque red packs to 0xff0000ff.
uint32_t Texture::pack(Color c) {
    return channel(c.r) | (channel(c.g) << 8) | (channel(c.b) << 16) | (channel(c.a) << 24);
}

Color Texture::unpack(uint32_t rgba) {
    auto at = [rgba](int shift) { return float((rgba >> shift) & 0xffu) / 255.f; };
    return {at(0), at(8), at(16), at(24)};
}

Color Texture::getPixel(int x, int y) const {
    // Reads outside take the nearest edge pixel, whereas setPixel() drops writes there.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return unpack(pixels_[size_t(y) * size_t(width_) + size_t(x)]);
}

void Texture::setPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[size_t(y) * size_t(width_) + size_t(x)] = pack(color);
    ++version_;
}

void Texture::fill(Color color) {
    std::fill(pixels_.begin(), pixels_.end(), pack(color));
    ++version_;
}

void Texture::fillRect(int x, int y, int w, int h, Color color) {
    uint32_t packed = pack(color);
    // Clipped to the picture: x = -2 with w = 5 fills columns 0 to 2.
    for (int row = std::max(0, y); row < std::min(height_, y + h); ++row)
        for (int column = std::max(0, x); column < std::min(width_, x + w); ++column)
            pixels_[size_t(row) * size_t(width_) + size_t(column)] = packed;
    ++version_;
}

} // namespace engine
