/*
 * Builds short tunes and interface sounds from note numbers and waveforms instead of loading
 * recordings. Each tune is two sequences, a triangle melody and a sine bass, mixed into one clip;
 * the effects are single tones or a sweep. A clip is made on the first call for it and kept in a
 * static, so later calls hand out the same clip and a change made to it would reach every user.
 */
#include "content/audio/GameSounds.h"

#include "platform/audio/AudioSynth.h"

#include <vector>

using namespace engine;

namespace content::GameSounds {

namespace {

// A melody line over a bass line, both as MIDI notes (0 = rest) of equal length.
AudioClipPtr tune(const char* name, const std::vector<int>& melody, const std::vector<int>& bass, float beat,
                  int bassBeats) {
    // A rest becomes a note of frequency 0 that keeps its full length, so the notes after it stay
    // in time.
    auto notes = [](const std::vector<int>& midi, float seconds, float volume) {
        std::vector<SynthNote> out;
        for (int note : midi) out.push_back({note ? AudioSynth::noteFrequency(note) : 0.f, seconds, volume});
        return out;
    };
    AudioClipPtr clip = AudioSynth::sequence(name, Waveform::Triangle, notes(melody, beat, 0.45f),
                                             {0.01f, 0.08f, 0.6f, 0.05f});
    const AudioClipPtr low = AudioSynth::sequence("bass", Waveform::Sine, notes(bass, beat * float(bassBeats), 0.35f),
                                                  {0.02f, 0.1f, 0.7f, 0.1f});
    // The bass is mixed into the melody's clip, which keeps the name passed in.
    AudioSynth::mix(*clip, *low);
    return clip;
}

} // namespace

AudioClipPtr menuMusic() {
    // Both lines must last equally long: 16 melody notes of 0.3 s and 4 bass notes of 4 beats each
    // come to 4.8 s.
    static const AudioClipPtr clip = tune("MenuMusic",
                                          {72, 76, 79, 76, 74, 77, 81, 77, 72, 76, 79, 84, 83, 79, 74, 0},
                                          {48, 53, 48, 55}, 0.3f, 4);
    return clip;
}

AudioClipPtr levelMusic() {
    static const AudioClipPtr clip = tune("LevelMusic",
                                          {69, 0, 69, 72, 74, 0, 72, 69, 67, 0, 67, 69, 72, 74, 76, 0},
                                          {45, 45, 41, 43}, 0.2f, 4);
    return clip;
}

AudioClipPtr victoryMusic() {
    static const AudioClipPtr clip = tune("VictoryMusic", {72, 76, 79, 84, 0, 79, 84, 84}, {48, 55}, 0.18f, 4);
    return clip;
}

AudioClipPtr buttonClick() {
    static const AudioClipPtr clip =
        AudioSynth::tone("ButtonClick", Waveform::Square, 1200.f, 0.05f, Envelope::percussive(0.04f), 0.4f);
    return clip;
}

AudioClipPtr coinTick() {
    static const AudioClipPtr clip =
        AudioSynth::sweep("CoinTick", Waveform::Sine, 1500.f, 2200.f, 0.08f, Envelope::percussive(0.07f), 0.5f);
    return clip;
}

AudioClipPtr countdownTick() {
    static const AudioClipPtr clip =
        AudioSynth::tone("CountdownTick", Waveform::Sine, 880.f, 0.12f, Envelope::percussive(0.1f), 0.6f);
    return clip;
}

} // namespace content::GameSounds
