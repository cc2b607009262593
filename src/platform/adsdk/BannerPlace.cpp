/*
 * Turns both networks' ways of placing a banner into one anchor and offset.
 */
#include "platform/adsdk/BannerPlace.h"

namespace engine {

BannerPlace BannerPlace::at(AdPosition position) {
    switch (position) {
    case AdPosition::Top: return {{0.5f, 1.f}, {}};
    case AdPosition::Bottom: return {{0.5f, 0.f}, {}};
    case AdPosition::TopLeft: return {{0.f, 1.f}, {}};
    case AdPosition::TopRight: return {{1.f, 1.f}, {}};
    case AdPosition::BottomLeft: return {{0.f, 0.f}, {}};
    case AdPosition::BottomRight: return {{1.f, 0.f}, {}};
    case AdPosition::Center: break;
    }
    return {{0.5f, 0.5f}, {}};
}

// The anchor is the top-left and the screen's y runs up, so 10, 20 becomes the offset (10, -20).
BannerPlace BannerPlace::fromTopLeft(float x, float y) { return {{0.f, 1.f}, {x, -y}}; }

} // namespace engine
