#pragma once

#include "platform/render/Sprite.h"

namespace engine {

// The pictures the simulated networks show; the game's content draws them.
struct AdArt {
    SpritePtr fullScreen;
    SpritePtr banner;        // 320x50
    SpritePtr leaderboard;   // 728x90
    SpritePtr rectangle;     // 300x250
};

} // namespace engine
