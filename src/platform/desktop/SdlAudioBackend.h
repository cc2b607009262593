#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/desktop/AudioMixer.h"

#include <SDL.h>

#include <mutex>
#include <optional>
#include <unordered_set>
#include <variant>
#include <vector>

namespace engine {

// The speakers: voices mixed by the SDL audio device's callback thread. The
// game thread only queues commands; the callback takes them under a short lock
// and hands back the voices that ended. Without a device the mix runs silently
// on the game clock, so voices still end on time.
class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    VoiceId startVoice(const AudioClipPtr& clip, const VoiceParams& params) override;
    void stopVoice(VoiceId id) override;
    void setVoicePaused(VoiceId id, bool paused) override;
    void setVoiceParams(VoiceId id, const VoiceParams& params) override;
    bool voicePlaying(VoiceId id) const override;
    void setPaused(bool paused) override;
    void setMasterVolume(float volume) override;
    void setListenerPose(Vector3 position, Quaternion rotation) override;
    void advance(float realSeconds) override;

    // The window's focus: held separately from the game's own pause.
    void setFocusPaused(bool paused);
    bool hasDevice() const { return device_ != 0; }

private:
    struct Start {
        VoiceId id;
        AudioClipPtr clip;
        VoiceParams params;
    };
    struct Stop {
        VoiceId id;
    };
    struct Params {
        VoiceId id;
        VoiceParams params;
    };
    struct VoicePause {
        VoiceId id;
        bool paused;
    };
    struct Pause {
        bool paused;
    };
    struct Volume {
        float volume;
    };
    using Command = std::variant<Start, Stop, VoicePause, Params, Pause, Volume, ListenerPose>;

    static void callback(void* self, Uint8* stream, int bytes);
    void queue(Command command);
    void render(float* out, int frames);
    void apply(const Command& command);
    void collectEnded();

    SDL_AudioDeviceID device_ = 0;
    int outputRate_ = 48000;
    double silentFrames_ = 0;  // mix owed when there is no device

    // Game thread only.
    VoiceId nextId_ = 1;
    std::unordered_set<VoiceId> playing_;
    bool gamePaused_ = false, focusPaused_ = false;
    float masterVolume_ = 1.f;

    // Shared with the callback, under mutex_.
    mutable std::mutex mutex_;
    std::vector<Command> commands_;
    std::vector<VoiceId> ended_;

    // Callback only (or the game thread when there is no device).
    std::optional<AudioMixer> mixer_;
    std::vector<Command> applying_;
};

} // namespace engine
