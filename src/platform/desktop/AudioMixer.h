#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/math/Vector3.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// Where the ears are, for positional voices.
struct ListenerPose {
    Vector3 position;
    Vector3 right{1.f, 0.f, 0.f};
};

// The voices of the desktop audio, mixed to interleaved stereo floats. Used
// from one thread at a time (the device callback); SdlAudioBackend hands it
// changes through its command queue.
class AudioMixer {
public:
    explicit AudioMixer(int outputRate) : outputRate_(outputRate) {}

    void start(VoiceId id, AudioClipPtr clip, const VoiceParams& params);
    void stop(VoiceId id);
    void setParams(VoiceId id, const VoiceParams& params);
    void setVoicePaused(VoiceId id, bool paused);
    void setPaused(bool paused) { paused_ = paused; }
    void setMasterVolume(float volume);
    void setListener(const ListenerPose& listener) { listener_ = listener; }

    // Adds `frames` stereo frames into `out` (zeroed first) and returns the voices
    // that ended during them.
    std::vector<VoiceId> mix(float* out, int frames);
    size_t voiceCount() const { return voices_.size(); }

    // Gain of each channel for a voice: volume, distance roll-off and pan.
    struct Gains {
        float left, right;
    };
    Gains gains(const VoiceParams& params) const;

private:
    struct Voice {
        AudioClipPtr clip;
        VoiceParams params;
        double cursor = 0;  // in clip samples
        bool paused = false;
    };

    // Returns false when the voice ran out.
    bool mixVoice(Voice& voice, float* out, int frames) const;

    int outputRate_;
    bool paused_ = false;
    float masterVolume_ = 1.f;
    ListenerPose listener_;
    std::unordered_map<VoiceId, Voice> voices_;
};

} // namespace engine
