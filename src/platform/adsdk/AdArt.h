#pragma once

#include "platform/render/Sprite.h"

#include <functional>

namespace engine {

// How the pictures the simulated networks show are drawn; the game's content draws them.
// Each is drawn when an ad first shows it: many runs show no ad of a kind, and the four
// pictures together are a megabyte and a half.
struct AdArt {
    using Drawing = std::function<SpritePtr()>;
    Drawing fullScreen;
    Drawing banner;        // 320x50
    Drawing leaderboard;   // 728x90
    Drawing rectangle;     // 300x250
};

} // namespace engine
