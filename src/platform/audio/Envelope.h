#pragma once

namespace engine {

// Attack-decay-sustain-release loudness of one note, in seconds and 0..1 levels.
struct Envelope {
    float attack = 0.01f;
    float decay = 0.05f;
    float sustain = 0.8f;
    float release = 0.05f;

    // Loudness at time t into a note lasting duration; the release sits inside the duration.
    float level(float t, float duration) const;

    static Envelope flat() { return {0.f, 0.f, 1.f, 0.f}; }
    // A struck sound that dies away (drums, clicks, explosions).
    static Envelope percussive(float seconds) { return {0.002f, seconds, 0.f, 0.f}; }
};

} // namespace engine
