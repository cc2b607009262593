#pragma once

#include <cstdint>

namespace engine {

// What the window shows, by the fingerprint of the frame that drew it and the quality
// level it was drawn at: a frame that would draw the same again is not drawn at all, and
// the window keeps showing its picture.
class ShownPicture {
public:
    // True when the frame differs from the shown picture, which it then becomes.
    bool changesTo(std::uint64_t print, int qualityLevel);
    // The window lost its picture (uncovered, or a picture to read back is due): the next
    // frame is drawn whatever it shows.
    void forget() { shown_ = false; }

private:
    bool shown_ = false;
    std::uint64_t print_ = 0;
    int qualityLevel_ = 0;
};

} // namespace engine
