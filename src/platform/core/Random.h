#pragma once

#include <cstdint>

namespace engine {

// The game's one random source; seeded for replays and tests.
class Random {
public:
    static void seed(uint32_t seed);
    // Both ends included.
    static int range(int minInclusive, int maxInclusive);
    static float range(float min, float max);
    // 0 to 1, both ends included.
    static float value();
};

} // namespace engine
