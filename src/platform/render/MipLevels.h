#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A texture's smaller levels made on the processor. A software renderer builds them with a
// blit program it compiles on first use, which cost the first frame 80 ms.
class MipLevels {
public:
    struct Level {
        int width = 1, height = 1;
        std::vector<uint32_t> pixels;  // RGBA8, as Texture keeps them
    };

    // The next level down: half each side (at least 1), each texel the rounded mean of the
    // 2x2 above it, each channel apart; an odd side's last texel repeats at its end.
    static Level halve(int width, int height, const uint32_t* pixels);
};

} // namespace engine
