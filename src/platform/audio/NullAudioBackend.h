#pragma once

#include "platform/audio/AudioBackend.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

// Headless audio: records every start and keeps voices' clocks, so tests can see what
// played, for how long, and how loud the listener made it.
class NullAudioBackend : public AudioBackend {
public:
    struct PlayRecord {
        std::string clip;
        float volume = 1.f;
        bool loop = false;
        bool oneShot = false;
        bool positional = false;
    };

    VoiceId startVoice(const AudioClipPtr& clip, const VoiceParams& params) override;
    void stopVoice(VoiceId voice) override;
    void setVoicePaused(VoiceId voice, bool paused) override;
    void setVoiceParams(VoiceId voice, const VoiceParams& params) override;
    bool voicePlaying(VoiceId voice) const override;
    void setPaused(bool paused) override { paused_ = paused; }
    void setMasterVolume(float volume) override { masterVolume_ = volume; }
    void setListenerPose(Vector3 position, Quaternion rotation) override;
    void advance(float realSeconds) override;

    const std::vector<PlayRecord>& plays() const { return plays_; }
    bool paused() const { return paused_; }
    float masterVolume() const { return masterVolume_; }
    Vector3 listenerPosition() const { return listenerPosition_; }
    size_t activeVoiceCount() const { return voices_.size(); }
    // What the player would hear of a voice: its volume times the master, 0 while paused.
    float audibleVolume(VoiceId voice) const;
    // Seconds into the clip, or a negative value for an unknown voice.
    float voicePosition(VoiceId voice) const;
    const VoiceParams* voiceParams(VoiceId voice) const;

private:
    struct Voice {
        float length;
        float position = 0.f;
        bool held = false;
        VoiceParams params;
    };

    std::map<VoiceId, Voice> voices_;
    std::vector<PlayRecord> plays_;
    VoiceId nextVoice_ = 1;
    bool paused_ = false;
    float masterVolume_ = 1.f;
    Vector3 listenerPosition_;
};

} // namespace engine
