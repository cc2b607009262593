#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// How many texels of a texture let something show through, summed up to every
// texel, so any box of the texture answers at once whether it is fully opaque.
class OpacityTable {
public:
    // RGBA texels packed as Texture keeps them, alpha in the top byte.
    OpacityTable(int width, int height, const std::vector<uint32_t>& pixels);

    // Texels [x0, x1) x [y0, y1), clamped to the texture as the UI's sampler clamps.
    bool opaque(int x0, int y0, int x1, int y1) const;
    bool opaque() const { return opaque(0, 0, width_, height_); }

private:
    uint32_t clearUpTo(int x, int y) const { return sums_[size_t(y) * size_t(width_ + 1) + size_t(x)]; }

    int width_, height_;
    std::vector<uint32_t> sums_;  // (width + 1) x (height + 1), a zero row and column first
};

} // namespace engine
