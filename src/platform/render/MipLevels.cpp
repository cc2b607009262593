/*
 * Shrinks an RGBA8 image to its next mip level by averaging 2x2 blocks.
 */
#include "platform/render/MipLevels.h"

#include <algorithm>

namespace engine {

namespace {
uint32_t mean(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Channels are summed apart so no carry reaches a neighbour. Adding 2 before dividing
        // rounds to nearest: 1, 2, 2, 2 sum to 7 and give 2.
        const uint32_t sum = (a >> shift & 0xffu) + (b >> shift & 0xffu) + (c >> shift & 0xffu) + (d >> shift & 0xffu);
        out |= ((sum + 2u) / 4u) << shift;
    }
    return out;
}
} // namespace

MipLevels::Level MipLevels::halve(int width, int height, const uint32_t* pixels) {
    Level level{std::max(1, width / 2), std::max(1, height / 2), {}};
    level.pixels.resize(size_t(level.width) * size_t(level.height));
    // Clamping matters when a side is 1: texel 1 does not exist, so texel 0 is read twice.
    auto at = [&](int x, int y) { return pixels[size_t(std::min(y, height - 1)) * size_t(width) + size_t(std::min(x, width - 1))]; };
    for (int y = 0; y < level.height; ++y)
        for (int x = 0; x < level.width; ++x)
            level.pixels[size_t(y) * size_t(level.width) + size_t(x)] =
                mean(at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1));
    return level;
}

} // namespace engine
