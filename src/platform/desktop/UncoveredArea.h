#pragma once

#include "platform/desktop/PixelBox.h"

#include <vector>

namespace engine {

// The part of the window that opaque boxes leave showing, as boxes that do not
// overlap: what is under an opaque picture of the UI need not be drawn at all.
class UncoveredArea {
public:
    static std::vector<PixelBox> of(int width, int height, const std::vector<PixelBox>& covers);

private:
    // The stretches of [0, width) that no cover reaching across the band hides.
    static std::vector<PixelBox> openInBand(int width, int y0, int y1, const std::vector<PixelBox>& covers);
};

} // namespace engine
