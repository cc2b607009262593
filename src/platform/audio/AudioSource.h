#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"

#include <vector>

namespace engine {

// Plays clips at its object. Changes to the fields reach a playing voice each frame.
// Everything it plays stops when the source is disabled, its object deactivated, or
// it is destroyed.
class AudioSource : public Behaviour {
public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1.f;
    float pitch = 1.f;
    bool playOnAwake = true;  // plays `clip` whenever the source becomes enabled
    bool mute = false;
    float spatialBlend = 0.f;  // 0 = flat 2D, above 0 = placed at the object

    // Starts `clip` from the beginning (stopping what it played before).
    void play();
    void stop();
    // Holds the clip; play() restarts it, unPause() goes on.
    void pause();
    void unPause();
    // True while `clip` plays (not while paused, not after a non-looping clip ended).
    bool isPlaying() const;
    // Plays another clip over the current one, at the source's settings times volumeScale.
    void playOneShot(const AudioClipPtr& oneShotClip, float volumeScale = 1.f);
    // A fire-and-forget 3D sound at position; nothing can stop it.
    static void playClipAtPoint(const AudioClipPtr& pointClip, Vector3 position, float volume = 1.f);

    void onEnable() override;
    void onDisable() override;
    void lateUpdate() override;

private:
    VoiceParams voiceParams() const;
    void stopAll();

    VoiceId voice_ = 0;
    bool paused_ = false;
    std::vector<VoiceId> oneShots_;
};

} // namespace engine
