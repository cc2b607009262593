/*
 * Checks the controller that plays the background music and button clicks, follows the stored
 * sound, music and quality choices, and mutes everything while the clock is paused. Most tests
 * load a scene with a controller and a music object, run a frame or two so the controller can take
 * up that music, and read the result from its fields, the listener volume or the plays recorded by
 * the null audio backend. The Sound and Music keys are inverted: 1 means off and 0 means on.
 */
#include "SceneFlowFixture.h"

#include "frontend/SettingController.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"

#include <algorithm>

using namespace engine;

namespace {

// Tones are generated, so no sound files are needed. The checks tell clips apart by name alone.
AudioClipPtr clip(const char* name, float seconds = 1.f) {
    return AudioSynth::tone(name, Waveform::Sine, 440.f, seconds);
}

// The controller and its music as the menu scenes carry them.
void buildAudio(float musicVolume = 0.6f) {
    auto& root = GameObject::create("SettingController");
    auto& controller = root.addComponent<SettingController>();
    controller.MainManueClip = clip("menu");
    controller.victorySound = clip("victory", 0.5f);
    controller.BgMusicValume = musicVolume;
    controller.ButtonPressClip = clip("click", 0.1f);
    controller.OnButtonPressSource = &GameObject::create("Click", &root.transform()).addComponent<AudioSource>();
    // With playOnAwake off, a recorded click can only come from PlayOnButtonPress().
    controller.OnButtonPressSource->playOnAwake = false;
    auto& music = GameObject::create("Music");
    // The controller is not handed this source; the tag is what marks it as the background music.
    // Its playOnAwake is off too, so music found playing was started by the controller.
    music.tag = "BGMusic";
    music.addComponent<AudioSource>().playOnAwake = false;
}

class SettingControllerTest : public SceneFlowFixture {
protected:
    void SetUp() override {
        builders[0] = [] { buildAudio(); };
        builders[2] = [] { buildAudio(0.1f); };
    }
    // Dereferences the shared instance, so it may be called only after a scene with a controller
    // has been started.
    SettingController& controller() { return *SettingController::_Instance; }
    NullAudioBackend& audio() {
        // The cast is unchecked and holds only while the engine runs on the null backend.
        return static_cast<NullAudioBackend&>(engine().system<AudioSystem>().backend());
    }
    long plays(const std::string& name) {
        const auto& all = audio().plays();
        return std::count_if(all.begin(), all.end(), [&](const auto& p) { return p.clip == name; });
    }
};

TEST_F(SettingControllerTest, FirstControllerPersistsAndLaterCopiesGo) {
    start(0);
    engine().runFrames(2);
    SettingController* first = SettingController::_Instance.get();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->BGMusic->isPlaying());
    EXPECT_TRUE(first->BGMusic->loop);
    EXPECT_FLOAT_EQ(first->BGMusic->volume, 0.6f);

    SceneManager::loadScene(2);
    // The frames give the scene change and the removal of the second controller time to finish
    // before the count. The pointer in first stays valid because that controller outlives its
    // scene.
    engine().runFrames(3);
    EXPECT_EQ(SettingController::_Instance.get(), first);
    EXPECT_EQ(findObjectsOfType<SettingController>().size(), 1u);
}

TEST_F(SettingControllerTest, PausedClockMutesEverySoundAndResumingBringsItBack) {
    start(0);
    engine().runFrames(2);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    // Pausing works through the listener volume and does not stop any source, which is why the
    // music is still playing afterwards and needs no restart.
    Time::setTimeScale(0.f);
    engine().runFrames(1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);
    EXPECT_TRUE(controller().BGMusic->isPlaying());  // music stays put while paused
    Time::setTimeScale(1.f);
    engine().runFrames(1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
}

TEST_F(SettingControllerTest, StoredSoundOffMutesTheClickUntilTheChoiceFlips) {
    PlayerPrefs::setInt("Sound", 1);
    start(0);
    engine().runFrames(2);
    // With sound off the click is not played at all, rather than played at zero volume, so the
    // backend records nothing.
    controller().PlayOnButtonPress();
    engine().runFrames(1);
    EXPECT_EQ(plays("click"), 0);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.f);

    PlayerPrefs::setInt("Sound", 0);
    engine().runFrames(1);
    EXPECT_FLOAT_EQ(AudioListener::volume(), 1.f);
    controller().PlayOnButtonPress();
    engine().runFrames(1);
    EXPECT_EQ(plays("click"), 1);
}

TEST_F(SettingControllerTest, MusicChoiceStopsAndStartsTheBackgroundMusicNextFrame) {
    PlayerPrefs::setInt("Music", 1);
    start(0);
    engine().runFrames(2);
    EXPECT_FALSE(controller().BGMusic->isPlaying());
    PlayerPrefs::setInt("Music", 0);
    // Nobody tells the controller about the change; it picks up the stored key on the next frame.
    engine().runFrames(1);
    EXPECT_TRUE(controller().BGMusic->isPlaying());
}

TEST_F(SettingControllerTest, VictoryAndNormalMusicSwapTheClip) {
    start(0);
    engine().runFrames(2);
    // completeSound() changes clip, looping and volume together, so normalSound() must put all
    // three back. The 0.6 comes from BgMusicValume, not from the volume the source had last.
    controller().completeSound();
    EXPECT_EQ(controller().BGMusic->clip->name, "victory");
    EXPECT_FALSE(controller().BGMusic->loop);
    EXPECT_FLOAT_EQ(controller().BGMusic->volume, 1.f);
    controller().normalSound();
    EXPECT_EQ(controller().BGMusic->clip->name, "menu");
    EXPECT_TRUE(controller().BGMusic->loop);
    EXPECT_FLOAT_EQ(controller().BGMusic->volume, 0.6f);
    EXPECT_TRUE(controller().BGMusic->isPlaying());
}

TEST_F(SettingControllerTest, QualityTakesOnlyTheThreeLevelsAndIsAppliedAtStart) {
    PlayerPrefs::setInt("Quality", 1);
    start(0);
    engine().runFrames(1);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 1);
    // Levels run from 0 to 2, so 3 is refused and leaves both the stored and the applied level at
    // 1.
    controller().SetQuality(3);
    EXPECT_EQ(PlayerPrefs::getInt("Quality"), 1);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 1);
    controller().SetQuality(2);
    EXPECT_EQ(PlayerPrefs::getInt("Quality"), 2);
    EXPECT_EQ(QualitySettings::getQualityLevel(), 2);
}

TEST_F(SettingControllerTest, MusicOfTheNextSceneIsTakenWhenTheOldOneWentWithItsScene) {
    // This scene has music but no controller, so the one kept from scene 0 has to take over the
    // new source.
    builders[6] = [] {
        auto& music = GameObject::create("LevelMusic");
        music.tag = "BGMusic";
        auto& source = music.addComponent<AudioSource>();
        source.clip = clip("level");
        source.playOnAwake = false;
    };
    start(0);
    engine().runFrames(2);
    SceneManager::loadScene(6);  // the menu's music object is not persistent here
    engine().runFrames(3);
    // The first source is gone with its scene. The assertion stops the test here if no new one was
    // taken, as the lines below dereference it.
    ASSERT_TRUE(controller().BGMusic);
    EXPECT_EQ(controller().BGMusic->clip->name, "level");
    EXPECT_TRUE(controller().BGMusic->isPlaying());
    controller().completeSound();
    EXPECT_EQ(controller().BGMusic->clip->name, "victory");
}

} // namespace
