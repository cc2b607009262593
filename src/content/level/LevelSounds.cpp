#include "content/level/LevelSounds.h"

#include "platform/audio/AudioSynth.h"

using engine::AudioSynth;
using engine::Envelope;
using engine::Waveform;

namespace LevelSounds {

engine::AudioClipPtr coinTick() {
    return AudioSynth::tone("coinTick", Waveform::Square, 1568.f, 0.06f, Envelope::percussive(0.05f), 0.35f);
}

engine::AudioClipPtr clockTick() {
    return AudioSynth::tone("clockTick", Waveform::Triangle, 880.f, 0.08f, Envelope::percussive(0.07f), 0.6f);
}

engine::AudioClipPtr checkpointChime() {
    return AudioSynth::sequence("checkpointChime", Waveform::Sine,
                                {{AudioSynth::noteFrequency(76), 0.09f, 0.7f}, {AudioSynth::noteFrequency(83), 0.22f, 0.7f}},
                                Envelope{0.005f, 0.08f, 0.5f, 0.08f});
}

} // namespace LevelSounds
