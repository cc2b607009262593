#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/Envelope.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// One note of a sequence; a frequency of 0 is a rest.
struct SynthNote {
    float frequency = 0.f;  // Hz
    float seconds = 0.25f;
    float volume = 1.f;
};

// Builds clips from tones, noise and envelopes, so the game's music and effects
// are made in code. Noise is seeded, so the same call gives the same clip.
class AudioSynth {
public:
    static constexpr int sampleRate = 22050;

    static AudioClipPtr tone(std::string name, Waveform wave, float frequency, float seconds,
                             Envelope envelope = {}, float volume = 1.f);
    // A tone whose frequency glides from one value to another (engines, lasers, whistles).
    static AudioClipPtr sweep(std::string name, Waveform wave, float fromFrequency, float toFrequency,
                              float seconds, Envelope envelope = {}, float volume = 1.f);
    static AudioClipPtr noise(std::string name, float seconds, Envelope envelope = {}, float volume = 1.f,
                              uint32_t seed = 1);
    // Notes one after another, each shaped by the envelope.
    static AudioClipPtr sequence(std::string name, Waveform wave, const std::vector<SynthNote>& notes,
                                 Envelope envelope = {});
    // Adds other into clip starting at atSeconds (lengthening clip if needed), then limits to -1..1.
    static void mix(AudioClip& clip, const AudioClip& other, float atSeconds = 0.f, float gain = 1.f);
    // Equal-tempered pitch of a MIDI note number (69 = A4 = 440 Hz).
    static float noteFrequency(int midiNote);

private:
    static void render(std::vector<float>& out, Waveform wave, float fromFrequency, float toFrequency,
                       float seconds, const Envelope& envelope, float volume, uint32_t& noiseState);
};

} // namespace engine
