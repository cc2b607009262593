#pragma once

#include "platform/render/Sprite.h"

#include <string>
#include <vector>

// The vehicle catalogue. The lists run in parallel and the index is the vehicle's
// index everywhere; each name is also the stem of that vehicle's stored keys.
class player {
public:
    std::vector<std::string> playerNames;
    std::vector<int> playerPrice;
    std::vector<engine::SpritePtr> playerUnlockImages;
};
