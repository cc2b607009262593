#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {
class AudioSource;
}

// The one audio controller of the run: it applies the stored sound, music and
// quality choices every frame and owns the background music and the click.
class SettingController : public engine::Behaviour {
public:
    static engine::Ref<SettingController> _Instance;

    engine::Ref<engine::AudioSource> BGMusic;
    engine::AudioClipPtr MainManueClip;
    engine::AudioClipPtr GamePlayClip;
    float BgMusicValume = 1.f;
    engine::Ref<engine::AudioSource> OnButtonPressSource;
    engine::AudioClipPtr ButtonPressClip;
    engine::AudioClipPtr victorySound;

    void SoundOn();
    void SoundOff();
    void MusicOn();
    void MusicOff();
    void PlayOnButtonPress();
    void completeSound();
    void normalSound();
    void SoundOnAfterObjective();
    void SoundOffBeforObjective();
    void SetQuality(int QualityLevel);

    void awake() override;
    void start() override;
    void update() override;

private:
    bool takeBackgroundMusic();
    static void applyStoredQuality();
    static bool soundChosen();
    static bool musicChosen();
};

// The audio controller is persistent; a scene started on its own (tests, tools) has none.
template <class Call> void withSettings(Call call) {
    if (SettingController::_Instance) call(*SettingController::_Instance);
}
