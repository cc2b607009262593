#pragma once

#include <cstdint>

namespace engine {

struct RenderFrame;

// A hash of everything a backend reads to draw a frame (geometry and texture versions
// included), so a window can tell a still picture from a new one without drawing it.
class FrameFingerprint {
public:
    static std::uint64_t of(const RenderFrame& frame);
};

} // namespace engine
