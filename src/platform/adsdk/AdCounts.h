#pragma once

namespace engine {

// How many ad objects the game has built and still holds, so a long session
// can be checked for objects that were replaced but never disposed.
struct AdCounts {
    int built = 0;
    int live = 0;
    int bannersBuilt = 0;
};

} // namespace engine
