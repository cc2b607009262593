#pragma once

namespace engine {

// A box of whole window pixels, from its lower left corner (included) to its
// upper right one (left out), y up as GL counts.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    int area() const { return x1 > x0 && y1 > y0 ? (x1 - x0) * (y1 - y0) : 0; }
    friend bool operator==(const PixelBox&, const PixelBox&) = default;
};

} // namespace engine
