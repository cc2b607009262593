#pragma once

#include "platform/adsdk/AdPosition.h"
#include "platform/core/math/Vector2.h"

namespace engine {

// Where a banner sits on the 1280x720 reference screen: the screen point it is
// anchored to (0 to 1 from the bottom-left) and its own point that meets it,
// plus an offset in reference pixels.
struct BannerPlace {
    Vector2 anchor{0.5f, 1.f};
    Vector2 offset;

    static BannerPlace at(AdPosition position);
    // x, y from the top-left corner, y down, as the second network counts.
    static BannerPlace fromTopLeft(float x, float y);
};

} // namespace engine
