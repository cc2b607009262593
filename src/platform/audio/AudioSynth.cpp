/*
 * Synthesises mono clips sample by sample. The public builders create an empty clip and have
 * render append shaped samples to it; tone is a sweep between equal frequencies, and sequence
 * calls render once per note. The noise state is passed by reference, so it runs on through a clip
 * and starts from a fixed or given seed.
 */
#include "platform/audio/AudioSynth.h"

#include "platform/core/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// phase is the position within one cycle, from 0 up to 1. The triangle, for example, gives -1 at
// 0, 1 at 0.5 and 0 at 0.75.
float waveAt(Waveform wave, float phase, uint32_t& noiseState) {
    switch (wave) {
    case Waveform::Sine: return std::sin(2.f * Mathf::PI * phase);
    case Waveform::Square: return phase < 0.5f ? 1.f : -1.f;
    case Waveform::Triangle: return 1.f - 4.f * std::fabs(phase - 0.5f);
    case Waveform::Saw: return 2.f * phase - 1.f;
    case Waveform::Noise:
        // xorshift: cheap, and the same seed gives the same clip.
        noiseState ^= noiseState << 13;
        noiseState ^= noiseState >> 17;
        noiseState ^= noiseState << 5;
        // Scales the 32-bit state to 0..1, then stretches it to -1..1.
        return float(noiseState) / float(UINT32_MAX) * 2.f - 1.f;
    }
    return 0.f;
}

AudioClipPtr makeClip(std::string name) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = AudioSynth::sampleRate;
    return clip;
}

} // namespace

void AudioSynth::render(std::vector<float>& out, Waveform wave, float fromFrequency, float toFrequency,
                        float seconds, const Envelope& envelope, float volume, uint32_t& noiseState) {
    // Fractions of a sample are cut off: 0.25 s at 22050 Hz is 5512.5, giving 5512 samples. A
    // length of 0 or less gives none, so the division by seconds below is not reached.
    auto count = size_t(std::max(0.f, seconds) * float(sampleRate));
    float phase = 0.f;
    for (size_t i = 0; i < count; ++i) {
        float t = float(i) / float(sampleRate);
        float frequency = Mathf::lerp(fromFrequency, toFrequency, t / seconds);
        // A rest still takes its time.
        float sample = frequency > 0.f || wave == Waveform::Noise ? waveAt(wave, phase, noiseState) : 0.f;
        out.push_back(sample * envelope.level(t, seconds) * volume);
        // Adding up phase step by step keeps a glide free of jumps as the frequency changes. At
        // 441 Hz each sample adds 0.02, so a cycle takes 50 samples.
        phase += frequency / float(sampleRate);
        // Keeping just the fraction holds phase in the range waveAt expects and stops it losing
        // precision in long notes.
        phase -= std::floor(phase);
    }
}

AudioClipPtr AudioSynth::tone(std::string name, Waveform wave, float frequency, float seconds, Envelope envelope,
                              float volume) {
    return sweep(std::move(name), wave, frequency, frequency, seconds, envelope, volume);
}

AudioClipPtr AudioSynth::sweep(std::string name, Waveform wave, float fromFrequency, float toFrequency, float seconds,
                               Envelope envelope, float volume) {
    auto clip = makeClip(std::move(name));
    uint32_t noiseState = 1;
    render(clip->samples, wave, fromFrequency, toFrequency, seconds, envelope, volume, noiseState);
    return clip;
}

AudioClipPtr AudioSynth::noise(std::string name, float seconds, Envelope envelope, float volume, uint32_t seed) {
    auto clip = makeClip(std::move(name));
    uint32_t noiseState = seed ? seed : 1;  // xorshift sticks at 0
    render(clip->samples, Waveform::Noise, 0.f, 0.f, seconds, envelope, volume, noiseState);
    return clip;
}

AudioClipPtr AudioSynth::sequence(std::string name, Waveform wave, const std::vector<SynthNote>& notes,
                                  Envelope envelope) {
    auto clip = makeClip(std::move(name));
    // One state serves the whole sequence, so successive noise notes differ, yet the clip comes
    // out the same each time.
    uint32_t noiseState = 1;
    for (const SynthNote& note : notes)
        render(clip->samples, wave, note.frequency, note.frequency, note.seconds, envelope, note.volume, noiseState);
    return clip;
}

void AudioSynth::mix(AudioClip& clip, const AudioClip& other, float atSeconds, float gain) {
    auto offset = size_t(std::max(0.f, atSeconds) * float(clip.sampleRate));
    // Other's samples are taken at clip's rate, so clips of another rate keep their pitch.
    double step = double(other.sampleRate) / double(clip.sampleRate);
    // Mixing 1000 samples at 44100 Hz into a 22050 Hz clip gives a step of 2 and a count of 500,
    // reading every second sample. Both rates must be above 0.
    auto count = size_t(double(other.samples.size()) / step);
    if (clip.samples.size() < offset + count) clip.samples.resize(offset + count, 0.f);
    for (size_t i = 0; i < count; ++i) {
        float& s = clip.samples[offset + i];
        // The limit applies on each mix, so peaks cut here are not restored by later calls.
        s = Mathf::clamp(s + other.samples[size_t(double(i) * step)] * gain, -1.f, 1.f);
    }
}

// Twelve notes double the frequency: 81 gives 880 Hz and 57 gives 220 Hz.
float AudioSynth::noteFrequency(int midiNote) { return 440.f * std::pow(2.f, float(midiNote - 69) / 12.f); }

} // namespace engine
