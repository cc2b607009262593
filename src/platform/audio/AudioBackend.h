#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceParams.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

#include <cstdint>

namespace engine {

// Ids are never reused; 0 means "no voice".
using VoiceId = uint64_t;

// Plays voices: the null backend records them, the desktop backend mixes through SDL.
// All calls come from the main thread. Unknown or ended ids are ignored.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    virtual VoiceId startVoice(const AudioClipPtr& clip, const VoiceParams& params) = 0;
    virtual void stopVoice(VoiceId voice) = 0;
    // Holds a voice where it is (AudioSource::pause) and lets it go on.
    virtual void setVoicePaused(VoiceId voice, bool paused) = 0;
    virtual void setVoiceParams(VoiceId voice, const VoiceParams& params) = 0;
    // False once a non-looping voice has played to its end or was stopped.
    virtual bool voicePlaying(VoiceId voice) const = 0;
    // Global pause: every voice holds and time does not advance them.
    virtual void setPaused(bool paused) = 0;
    virtual void setMasterVolume(float volume) = 0;
    // Where the ears are, for 3D voices.
    virtual void setListenerPose(Vector3 position, Quaternion rotation) = 0;
    // Called once a frame with the unscaled (real) frame time.
    virtual void advance(float realSeconds) = 0;
};

} // namespace engine
