/*
 * Synthesises the checkpoint chime as two sine notes in sequence, 76 then the higher 83, under one
 * shared envelope, with no recorded sound needed.
 */
#include "content/level/LevelSounds.h"

#include "platform/audio/AudioSynth.h"

using engine::AudioSynth;
using engine::Envelope;
using engine::Waveform;

namespace LevelSounds {

engine::AudioClipPtr checkpointChime() {
    return AudioSynth::sequence("checkpointChime", Waveform::Sine,
                                {{AudioSynth::noteFrequency(76), 0.09f, 0.7f}, {AudioSynth::noteFrequency(83), 0.22f, 0.7f}},
                                Envelope{0.005f, 0.08f, 0.5f, 0.08f});
}

} // namespace LevelSounds
