/*
 * Synthesises the two weapon sounds instead of loading them, each on its first call; a
 * function-local static keeps the clip, so later calls share it.
 */
#include "content/shooter/ShooterSounds.h"

#include "platform/audio/AudioSynth.h"

using engine::AudioSynth;
using engine::Envelope;

namespace ShooterSounds {

engine::AudioClipPtr gunshot() {
    static const engine::AudioClipPtr clip = AudioSynth::noise("gunshot", 0.16f, Envelope{0.001f, 0.05f, 0.2f, 0.09f}, 0.7f);
    return clip;
}

engine::AudioClipPtr launch() {
    static const engine::AudioClipPtr clip =
        AudioSynth::sweep("launch", engine::Waveform::Saw, 180.f, 60.f, 0.45f, Envelope{0.01f, 0.1f, 0.5f, 0.2f}, 0.5f);
    return clip;
}

} // namespace ShooterSounds
