/*
 * Counts the texels with alpha below 255 in a summed-area table, so a box of any size is answered
 * with four lookups.
 */
#include "platform/desktop/OpacityTable.h"

#include <algorithm>

namespace engine {

OpacityTable::OpacityTable(int width, int height, const std::vector<uint32_t>& pixels)
    : width_(width), height_(height), sums_(size_t(width + 1) * size_t(height + 1), 0) {
    const size_t stride = size_t(width) + 1;
    for (int y = 0; y < height; ++y) {
        uint32_t row = 0;
        for (int x = 0; x < width; ++x) {
            row += (pixels[size_t(y) * size_t(width) + size_t(x)] >> 24) != 0xffu ? 1u : 0u;
            sums_[size_t(y + 1) * stride + size_t(x + 1)] = sums_[size_t(y) * stride + size_t(x + 1)] + row;
        }
    }
}

bool OpacityTable::opaque(int x0, int y0, int x1, int y1) const {
    x0 = std::clamp(x0, 0, width_);
    x1 = std::clamp(x1, 0, width_);
    y0 = std::clamp(y0, 0, height_);
    y1 = std::clamp(y1, 0, height_);
    // A box left empty by the clamping counts as not opaque.
    if (x1 <= x0 || y1 <= y0) return false;
    // Adding on both sides avoids unsigned subtraction. With only texel (1, 1) of a 2x2 picture
    // see-through, box (1, 1) to (2, 2) compares 1 + 0 with 0 + 0 and fails.
    return clearUpTo(x1, y1) + clearUpTo(x0, y0) == clearUpTo(x0, y1) + clearUpTo(x1, y0);
}

} // namespace engine
