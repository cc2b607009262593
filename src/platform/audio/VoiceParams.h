#pragma once

#include "platform/core/math/Vector3.h"

#include <optional>

namespace engine {

// How one voice plays. Volume is the source's own (0..1); the backend applies the
// listener's master volume on top.
struct VoiceParams {
    float volume = 1.f;
    float pitch = 1.f;  // playback speed; 2 = an octave up and half as long
    bool loop = false;
    std::optional<Vector3> position;  // world position of a 3D voice; none = flat 2D
    bool oneShot = false;             // fire-and-forget (playOneShot, playClipAtPoint)
};

} // namespace engine
