/*
 * Mixes clips of constant value into a buffer and reads levels and voice lengths straight from the
 * samples. Most tests run an AudioMixer at 1000 Hz with clips of the same rate, so at pitch 1 one
 * output frame uses up one clip sample. The last test goes through SdlAudioBackend and has to work
 * with or without an audio device.
 */
#include "platform/desktop/AudioMixer.h"
#include "platform/desktop/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

using namespace engine;

namespace {
// With each sample equal, an output value is simply the clip value times the gain, summed over the
// voices, wherever in the clip it is read.
AudioClipPtr constantClip(int samples, float value = 0.5f, int rate = 1000) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "dc";
    clip->sampleRate = rate;
    clip->samples.assign(size_t(samples), value);
    return clip;
}

struct Mixed {
    std::vector<float> out;
    std::vector<VoiceId> ended;
};

Mixed mix(AudioMixer& mixer, int frames) {
    // Output is interleaved stereo, so frame n has its left sample at index 2n and its right at 2n
    // + 1.
    Mixed m{std::vector<float>(size_t(frames) * 2), {}};
    m.ended = mixer.mix(m.out.data(), frames);
    return m;
}
} // namespace

TEST(AudioMixer, OneShotEndsAfterItsLengthAndLoopKeepsGoing) {
    AudioMixer mixer(1000);
    mixer.start(1, constantClip(100), {});
    VoiceParams loop;
    loop.loop = true;
    mixer.start(2, constantClip(100), loop);
    EXPECT_TRUE(mix(mixer, 60).ended.empty());
    Mixed second = mix(mixer, 60);
    EXPECT_EQ(second.ended, std::vector<VoiceId>{1});
    // Two voices until the one-shot ran out, then the loop alone.
    EXPECT_FLOAT_EQ(second.out[0], 1.f);
    // Frame 50 of the second block is frame 110 overall, ten past the end of the one-shot.
    EXPECT_FLOAT_EQ(second.out[2 * 50], 0.5f);
    EXPECT_EQ(mixer.voiceCount(), 1u);
}

TEST(AudioMixer, PitchPlaysFasterAndVolumeScales) {
    AudioMixer mixer(1000);
    VoiceParams params;
    params.pitch = 2.f;
    params.volume = 0.5f;
    mixer.start(1, constantClip(100), params);
    Mixed m = mix(mixer, 60);
    // At pitch 2 the 100 samples last 50 frames, so the voice ends within the 60 mixed.
    EXPECT_EQ(m.ended, std::vector<VoiceId>{1});
    EXPECT_FLOAT_EQ(m.out[0], 0.25f);
}

TEST(AudioMixer, PausesHoldVoicesWhereTheyAre) {
    AudioMixer mixer(1000);
    mixer.start(1, constantClip(100), {});
    mixer.setPaused(true);
    // 500 frames are five times the clip's length, so a voice that advanced while paused would
    // have ended.
    Mixed silent = mix(mixer, 500);
    EXPECT_TRUE(silent.ended.empty());
    EXPECT_EQ(std::accumulate(silent.out.begin(), silent.out.end(), 0.f), 0.f);
    mixer.setPaused(false);
    mixer.setVoicePaused(1, true);
    EXPECT_TRUE(mix(mixer, 500).ended.empty());
    mixer.setVoicePaused(1, false);
    EXPECT_EQ(mix(mixer, 500).ended, std::vector<VoiceId>{1});
}

TEST(AudioMixer, PositionalVoicesFallOffWithDistanceAndPanToTheirSide) {
    AudioMixer mixer(1000);
    mixer.setMasterVolume(0.8f);
    VoiceParams flat;
    AudioMixer::Gains centre = mixer.gains(flat);
    EXPECT_FLOAT_EQ(centre.left, 0.8f);
    EXPECT_FLOAT_EQ(centre.right, 0.8f);

    VoiceParams right;
    right.position = Vector3{3.f, 0.f, 0.f};
    AudioMixer::Gains near = mixer.gains(right);
    EXPECT_NEAR(near.left, 0.f, 1e-5f);
    // With all the power on one side the gain can reach 0.8 times the square root of 2, about
    // 1.13, which is why it may exceed 1.
    EXPECT_GT(near.right, 1.f);  // equal power: all of it on one side
    right.position = Vector3{50.f, 0.f, 0.f};
    EXPECT_LT(mixer.gains(right).right, near.right / 5.f);

    VoiceParams ahead;
    ahead.position = Vector3{0.f, 0.f, 2.f};
    AudioMixer::Gains front = mixer.gains(ahead);
    EXPECT_NEAR(front.left, front.right, 1e-5f);
    // Squared gains add up to the power of the unpanned voice, 2 * 0.64 = 1.28, so at this
    // distance there is no loss yet.
    EXPECT_NEAR(front.left * front.left + front.right * front.right, 2.f * 0.8f * 0.8f, 1e-4f);
}

TEST(AudioMixer, LoudMixesClipInsteadOfWrapping) {
    AudioMixer mixer(1000);
    for (VoiceId id = 1; id <= 4; ++id) mixer.start(id, constantClip(100, 0.9f), {});
    Mixed m = mix(mixer, 10);
    // Four voices of 0.9 add up to 3.6, which is held at full scale.
    EXPECT_FLOAT_EQ(m.out[0], 1.f);
}

// Without a device (the dummy driver may not be there) the backend still ends voices on the clock.
TEST(SdlAudioBackend, VoicesEndAfterTheirClipAndStopsAreImmediate) {
    SdlAudioBackend backend;
    VoiceId shot = backend.startVoice(constantClip(4410, 0.5f, 44100), {});  // 0.1 s
    VoiceParams loop;
    loop.loop = true;
    VoiceId engineNoise = backend.startVoice(constantClip(100, 0.5f, 44100), loop);
    EXPECT_TRUE(backend.voicePlaying(shot));
    // Without a device five steps of 0.02 cover the clip. With one, playback follows real time,
    // hence the delay, and the limit of 100 frames keeps a stuck voice from hanging the test.
    for (int frame = 0; frame < 100 && backend.voicePlaying(shot); ++frame) {
        backend.advance(0.02f);
        if (backend.hasDevice()) SDL_Delay(20);
    }
    EXPECT_FALSE(backend.voicePlaying(shot));
    EXPECT_TRUE(backend.voicePlaying(engineNoise));
    backend.stopVoice(engineNoise);
    EXPECT_FALSE(backend.voicePlaying(engineNoise));
    // A missing clip must yield an id that is not playing, not a crash.
    EXPECT_FALSE(backend.voicePlaying(backend.startVoice(nullptr, {})));
}
