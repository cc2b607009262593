/*
 * Brings the stored sound, music and quality choices to the audio listener, the music source and
 * the renderer. Awake keeps one controller across scenes, start applies all three choices, and
 * update enforces sound and music again each frame. Code that writes the sound or music key
 * therefore needs no call here, while a quality change takes effect through SetQuality or at
 * start.
 */
#include "frontend/SettingController.h"

#include "game/Seam.h"
#include "game/StoredKeys.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/QualitySettings.h"

using namespace engine;

Static<Ref<SettingController>> SettingController::_Instance;

namespace {
constexpr int highestQuality = 2;

// Only a scale of exactly 0 counts as stopped; slow motion still counts as running.
bool clockRuns() { return Time::timeScale() != 0.f; }

// Update comes through here every frame, so the volume is written only when it differs.
void setListenerVolume(float volume) {
    if (AudioListener::volume() != volume) AudioListener::setVolume(volume);
}
} // namespace

// Stored "on" is 0: the toggles write the inverse of their state.
bool SettingController::soundChosen() { return PlayerPrefs::getInt(StoredKeys::Sound, 0) == 0; }
// A missing key reads as 0, so music is on until the player turns it off.
bool SettingController::musicChosen() { return PlayerPrefs::getInt(StoredKeys::Music, 0) == 0; }

void SettingController::awake() {
    // The first controller serves the whole run; copies that come with a scene go.
    if (_Instance) {
        destroy(gameObject());
        return;
    }
    _Instance = this;
    // Connected after the duplicate test, so a copy that is about to go cannot take the seam from
    // the surviving controller.
    Seam<LevelAudio>::connect(*this);
    dontDestroyOnLoad(gameObject());
}

void SettingController::start() {
    // The gameplay clip wins when one is set, and the menu clip stands in otherwise. A source
    // picked up later by update keeps the clip it came with.
    if (takeBackgroundMusic()) BGMusic->clip = GamePlayClip ? GamePlayClip : MainManueClip;
    if (soundChosen() && clockRuns()) SoundOn();
    else if (!soundChosen()) SoundOff();
    if (musicChosen() && clockRuns()) MusicOn();
    else if (!musicChosen()) MusicOff();
    applyStoredQuality();
}

void SettingController::update() {
    // A music source that went with its scene is replaced by the one the new scene brings.
    if (!BGMusic) takeBackgroundMusic();
    // The listener's volume covers every source, so turning sound off silences the music as well.
    // A stopped clock takes the else branch and mutes too.
    if (soundChosen() && clockRuns()) {
        SoundOn();
        AudioListener::setPause(false);
    } else {
        SoundOff();
    }
    // With music chosen and the clock stopped neither branch runs: the source is not stopped, just
    // muted by the listener, so the track need not start over when the clock resumes.
    if (musicChosen() && clockRuns()) {
        MusicOn();
        AudioListener::setPause(false);
    } else if (!musicChosen()) {
        MusicOff();
    }
}

// Finds the tagged source and sets it up without starting it; MusicOn does that. When none is
// found BGMusic is null, and update tries again on the next frame.
bool SettingController::takeBackgroundMusic() {
    GameObject* tagged = GameObject::findWithTag("BGMusic");
    BGMusic = tagged ? tagged->getComponent<AudioSource>() : nullptr;
    if (!BGMusic) return false;
    BGMusic->playOnAwake = true;
    BGMusic->loop = true;
    BGMusic->volume = BgMusicValume;
    return true;
}

void SettingController::SoundOn() { setListenerVolume(1.f); }

void SettingController::SoundOff() { setListenerVolume(0.f); }

void SettingController::MusicOn() {
    // The isPlaying test keeps the call from update from restarting the track every frame.
    if (BGMusic && !BGMusic->isPlaying()) BGMusic->play();
}

void SettingController::MusicOff() {
    if (BGMusic && BGMusic->isPlaying()) BGMusic->stop();
}

void SettingController::PlayOnButtonPress() {
    if (soundChosen() && OnButtonPressSource) OnButtonPressSource->playOneShot(ButtonPressClip);
}

// Borrows the background source for the victory clip at full volume. Clip, loop and volume all
// change, so normalSound has to set all three again.
void SettingController::completeSound() {
    if (!BGMusic) return;
    BGMusic->stop();
    BGMusic->loop = false;
    BGMusic->clip = victorySound;
    BGMusic->volume = 1.f;
    BGMusic->play();
}

// Returns to the menu clip, whichever clip start had picked, at the configured volume.
void SettingController::normalSound() {
    if (!BGMusic) return;
    BGMusic->stop();
    BGMusic->loop = true;
    BGMusic->clip = MainManueClip;
    BGMusic->volume = BgMusicValume;
    BGMusic->play();
}

// This pair writes the player's own sound setting, so the change outlasts the objective until the
// key is written again. It is heard from the next update on.
void SettingController::SoundOnAfterObjective() { PlayerPrefs::setInt(StoredKeys::Sound, 0); }

void SettingController::SoundOffBeforObjective() { PlayerPrefs::setInt(StoredKeys::Sound, 1); }

void SettingController::SetQuality(int QualityLevel) {
    // Level 3 or -1 is dropped here, before the store, so the earlier choice stays in force.
    if (QualityLevel < 0 || QualityLevel > highestQuality) return;
    PlayerPrefs::setInt(StoredKeys::Quality, QualityLevel);
    applyStoredQuality();
}

void SettingController::applyStoredQuality() {
    QualitySettings::setQualityLevel(PlayerPrefs::getInt(StoredKeys::Quality, 0));
}
