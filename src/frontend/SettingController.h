#pragma once

#include "game/LevelAudio.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Static.h"

namespace engine {
class AudioSource;
}

// The one audio controller of the run: it applies the stored sound, music and
// quality choices every frame and owns the background music and the click.
class SettingController : public engine::Behaviour, public LevelAudio {
public:
    static engine::Static<engine::Ref<SettingController>> _Instance;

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
    void completeSound() override;
    void normalSound() override;
    void SoundOnAfterObjective() override;
    void SoundOffBeforObjective() override;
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
