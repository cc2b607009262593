/*
 * Plays synthesized clips through AudioSource components and checks what reaches the
 * NullAudioBackend, which records each play and tracks its active voices. Frames of 0.1 s move the
 * voices along, so clip lengths are picked to end, or not end, within a known number of frames.
 * The tests compare the source's own view, isPlaying, with the backend's records of plays, voices
 * and volumes.
 */
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class AudioSourceTest : public testing::Test {
protected:
    void SetUp() override { engine.openEmptyScene(); }
    // The cast is to a reference, so it throws std::bad_cast if the engine runs with another
    // backend.
    NullAudioBackend& backend() { return dynamic_cast<NullAudioBackend&>(engine.system<AudioSystem>().backend()); }
    // Built as a scene builder would: fields first, then the hooks.
    AudioSource& source(AudioClipPtr clip, bool playOnAwake = true, bool loop = false) {
        engine.beginConstruction();
        auto& s = GameObject::create("speaker").addComponent<AudioSource>();
        s.clip = std::move(clip);
        s.playOnAwake = playOnAwake;
        s.loop = loop;
        engine.endConstruction();
        return s;
    }
    static AudioClipPtr clip(const char* name, float seconds) {
        return AudioSynth::tone(name, Waveform::Sine, 440.f, seconds);
    }
    Engine engine;
};

TEST_F(AudioSourceTest, PlayOnAwakePlaysUntilTheClipEnds) {
    AudioSource& s = source(clip("beep", 0.5f));
    ASSERT_EQ(backend().plays().size(), 1u);
    EXPECT_EQ(backend().plays()[0].clip, "beep");
    EXPECT_FALSE(backend().plays()[0].oneShot);
    EXPECT_TRUE(s.isPlaying());
    // At 0.4 s the 0.5 s clip still sounds; two more frames take it to 0.6 s and its voice is
    // released.
    engine.runFrames(4, 0.1f);
    EXPECT_TRUE(s.isPlaying());
    engine.runFrames(2, 0.1f);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(backend().activeVoiceCount(), 0u);
}

TEST_F(AudioSourceTest, NoPlayOnAwakeStaysSilentAndLoopsNeverEnd) {
    AudioSource& quiet = source(clip("q", 0.2f), false);
    AudioSource& music = source(clip("music", 0.2f), true, true);
    engine.runFrames(10, 0.1f);
    EXPECT_FALSE(quiet.isPlaying());
    EXPECT_TRUE(music.isPlaying());
    // One second is five passes of the 0.2 s loop, yet the backend records a single play.
    ASSERT_EQ(backend().plays().size(), 1u);
    EXPECT_TRUE(backend().plays()[0].loop);
}

TEST_F(AudioSourceTest, DisablingDeactivatingOrDestroyingStopsEverythingItPlays) {
    auto disable = [](AudioSource& s) { s.setEnabled(false); };
    auto deactivate = [](AudioSource& s) { s.gameObject().setActive(false); };
    auto destroyIt = [](AudioSource& s) { destroy(s.gameObject()); };
    // Each lambda has its own type, so they are wrapped in std::function to share one list.
    for (const auto& end : {std::function<void(AudioSource&)>(disable), std::function<void(AudioSource&)>(deactivate),
                            std::function<void(AudioSource&)>(destroyIt)}) {
        // The loop never ends and the shot lasts 5 s, so neither can finish within the single tick
        // below; a count of zero means they were stopped.
        AudioSource& s = source(clip("engine", 5.f), true, true);
        s.playOneShot(clip("shot", 5.f));
        EXPECT_EQ(backend().activeVoiceCount(), 2u);
        end(s);
        // The source may be destroyed by this tick, so s is not used after it.
        engine.tick(0.1f);
        EXPECT_EQ(backend().activeVoiceCount(), 0u);
    }
}

TEST_F(AudioSourceTest, OneShotsAndPointClipsAreRecordedWithTheirPlacement) {
    AudioSource& flat = source(nullptr, false);
    flat.volume = 0.5f;
    flat.playOneShot(clip("click", 0.1f), 0.5f);
    AudioSource& placed = source(nullptr, false);
    placed.spatialBlend = 1.f;
    placed.transform().setPosition({1, 2, 3});
    placed.playOneShot(clip("boom", 0.1f));
    AudioSource::playClipAtPoint(clip("crash", 0.1f), {4, 5, 6}, 0.8f);
    // A null clip is ignored by both calls, which is why only three plays are recorded below.
    AudioSource::playClipAtPoint(nullptr, {});
    flat.playOneShot(nullptr);

    const auto& plays = backend().plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].clip, "click");
    // The source's volume times the volume of the call: 0.5 x 0.5 = 0.25.
    EXPECT_FLOAT_EQ(plays[0].volume, 0.25f);
    EXPECT_TRUE(plays[0].oneShot);
    EXPECT_FALSE(plays[0].positional);
    EXPECT_TRUE(plays[1].positional);
    EXPECT_EQ(plays[2].clip, "crash");
    EXPECT_TRUE(plays[2].oneShot);
    EXPECT_TRUE(plays[2].positional);
    EXPECT_FLOAT_EQ(plays[2].volume, 0.8f);
    // One-shots do not make the source itself "playing".
    EXPECT_FALSE(flat.isPlaying());
}

TEST_F(AudioSourceTest, ListenerPauseHoldsVoicesAndVolumeScalesWhatIsHeard) {
    AudioSource& s = source(clip("tune", 0.3f));
    s.volume = 0.5f;
    AudioListener::setPause(true);
    // One second passes, over three times the clip's length, but a held voice does not advance and
    // still counts as playing.
    engine.runFrames(10, 0.1f);
    EXPECT_TRUE(backend().paused());
    EXPECT_TRUE(s.isPlaying());
    AudioListener::setPause(false);
    AudioListener::setVolume(0.5f);
    engine.tick(0.1f);
    // Voice ids start at 1, so this is the first voice played in the test.
    VoiceId voice = 1;
    // The source's 0.5 times the listener's 0.5. The source's volume was changed after the voice
    // began, so a tick has to pass it on first.
    EXPECT_FLOAT_EQ(backend().audibleVolume(voice), 0.25f);
    // Volumes below zero are clamped to zero.
    AudioListener::setVolume(-2.f);
    EXPECT_EQ(AudioListener::volume(), 0.f);
    engine.runFrames(3, 0.1f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, VoicesRunOnRealTimeWhileTheGameClockIsStopped) {
    AudioSource& s = source(clip("jingle", 0.25f));
    Time::setTimeScale(0.f);
    // 0.3 s of frame time outlasts the 0.25 s clip even though game time has not moved.
    engine.runFrames(3, 0.1f);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheClipAndPlayRestartsIt) {
    AudioSource& s = source(clip("voice", 0.3f));
    engine.tick(0.1f);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    engine.runFrames(10, 0.1f);
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    engine.tick(0.1f);
    EXPECT_TRUE(s.isPlaying());
    // Play starts again from the beginning. With 0.2 s already heard, two more frames would
    // otherwise have ended the 0.3 s clip.
    s.play();
    engine.runFrames(2, 0.1f);
    EXPECT_TRUE(s.isPlaying());
    // Only the two starts are recorded; resuming with unPause is not a new play.
    EXPECT_EQ(backend().plays().size(), 2u);
}

TEST_F(AudioSourceTest, FieldChangesReachThePlayingVoice) {
    AudioSource& s = source(clip("hum", 1.f), true, true);
    s.pitch = 1.5f;
    s.mute = true;
    // The voice is already sounding, so the changed fields reach it on this update. Mute shows up
    // as volume 0 and the voice stays alive.
    engine.tick(0.1f);
    const VoiceParams* params = backend().voiceParams(1);
    ASSERT_NE(params, nullptr);
    EXPECT_FLOAT_EQ(params->pitch, 1.5f);
    EXPECT_EQ(params->volume, 0.f);
}

} // namespace
