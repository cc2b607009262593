/*
 * Checks generated audio by measuring its samples: length, pitch by counting cycles, loudness,
 * envelope shape, rests, repeatable noise and mixing.
 */
#include "platform/audio/AudioSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Counts one crossing per cycle, so a 1 s clip gives its frequency in hertz. A rise at the very
// first sample has no predecessor and is missed, hence the tolerance in the callers.
int risingZeroCrossings(const AudioClip& clip) {
    int count = 0;
    for (size_t i = 1; i < clip.samples.size(); ++i)
        if (clip.samples[i - 1] < 0.f && clip.samples[i] >= 0.f) ++count;
    return count;
}

TEST(AudioSynthTest, TonesHaveTheirLengthPitchAndEnvelope) {
    AudioClipPtr a = AudioSynth::tone("a", Waveform::Sine, 440.f, 1.f, Envelope::flat());
    EXPECT_NEAR(a->length(), 1.f, 1e-4f);
    EXPECT_NEAR(risingZeroCrossings(*a), 440, 2);
    AudioClipPtr square = AudioSynth::tone("sq", Waveform::Square, 100.f, 0.5f, Envelope::flat(), 0.5f);
    EXPECT_NEAR(risingZeroCrossings(*square), 50, 2);
    EXPECT_FLOAT_EQ(*std::max_element(square->samples.begin(), square->samples.end()), 0.5f);
    // The release brings the note to silence at its end.
    AudioClipPtr faded = AudioSynth::tone("f", Waveform::Square, 100.f, 0.5f, Envelope{0.f, 0.f, 1.f, 0.1f});
    EXPECT_LT(std::fabs(faded->samples.back()), 0.01f);
    EXPECT_NEAR(AudioSynth::noteFrequency(69), 440.f, 1e-3f);
    // Twelve notes up is an octave, which doubles the frequency.
    EXPECT_NEAR(AudioSynth::noteFrequency(81), 880.f, 1e-2f);
}

TEST(AudioSynthTest, EnvelopeRisesDecaysAndReleasesWithinTheNote) {
    Envelope e{0.1f, 0.1f, 0.5f, 0.2f};
    // For a 1 s note, 0.15 s is halfway through the decay from 1 to 0.5, giving 0.75, and 0.9 s is
    // halfway through the release from 0.5 to 0, giving 0.25. Times before the note are silent.
    const std::pair<float, float> points[] = {{0.f, 0.f}, {0.05f, 0.5f}, {0.1f, 1.f}, {0.15f, 0.75f},
                                              {0.5f, 0.5f}, {0.9f, 0.25f}, {1.f, 0.f}, {-1.f, 0.f}};
    for (auto [t, level] : points) EXPECT_NEAR(e.level(t, 1.f), level, 1e-4f) << t;
}

TEST(AudioSynthTest, SequencesRestsNoiseAndMixing) {
    AudioClipPtr tune = AudioSynth::sequence("tune", Waveform::Triangle, {{440.f, 0.25f}, {0.f, 0.25f}, {660.f, 0.5f}});
    EXPECT_NEAR(tune->length(), 1.f, 1e-3f);
    // A frequency of 0 is a rest. It lasts from 0.25 s to 0.5 s, so 0.3 s falls inside it.
    auto restStart = size_t(0.3f * float(AudioSynth::sampleRate));
    EXPECT_EQ(tune->samples[restStart], 0.f);

    // The last argument is the seed: equal seeds give identical samples, different ones do not.
    AudioClipPtr n1 = AudioSynth::noise("n", 0.1f, {}, 1.f, 7), n2 = AudioSynth::noise("n", 0.1f, {}, 1.f, 7);
    EXPECT_EQ(n1->samples, n2->samples);
    EXPECT_NE(n1->samples, AudioSynth::noise("n", 0.1f, {}, 1.f, 8)->samples);

    // A copy, because mix changes its first argument in place: 0.5 s of sound laid in at 0.25 s
    // stretches it to 0.75 s. Where the two overlap, the sum must stay within -1 to 1.
    AudioClip bed = *AudioSynth::tone("bed", Waveform::Square, 100.f, 0.5f, Envelope::flat());
    AudioSynth::mix(bed, *AudioSynth::tone("over", Waveform::Square, 100.f, 0.5f, Envelope::flat()), 0.25f);
    EXPECT_NEAR(bed.length(), 0.75f, 1e-3f);
    EXPECT_TRUE(std::all_of(bed.samples.begin(), bed.samples.end(), [](float s) { return s >= -1.f && s <= 1.f; }));
}

} // namespace
