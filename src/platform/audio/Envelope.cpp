#include "platform/audio/Envelope.h"

#include "platform/core/math/Mathf.h"

#include <algorithm>

namespace engine {

float Envelope::level(float t, float duration) const {
    if (t < 0.f || t >= duration) return 0.f;
    // Short notes squeeze the release rather than click at their end.
    float releaseStart = std::max(0.f, duration - release);
    float held;
    if (t < attack) {
        held = t / attack;
    } else if (t < attack + decay) {
        held = Mathf::lerp(1.f, sustain, (t - attack) / decay);
    } else {
        held = sustain;
    }
    if (t < releaseStart || release <= 0.f) return held;
    return held * (1.f - (t - releaseStart) / (duration - releaseStart));
}

} // namespace engine
