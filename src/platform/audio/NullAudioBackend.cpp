/*
 * Simulates voices as clocks without making sound. startVoice logs a play and adds a voice,
 * advance moves the clocks and erases voices that end, and the queries read what is left. A voice
 * counts as playing for as long as it is in the map, even while held.
 */
#include "platform/audio/NullAudioBackend.h"

#include <cmath>

namespace engine {

VoiceId NullAudioBackend::startVoice(const AudioClipPtr& clip, const VoiceParams& params) {
    if (!clip) return 0;
    // The record copies the starting values, so it outlasts the voice and ignores later parameter
    // changes.
    plays_.push_back({clip->name, params.volume, params.loop, params.oneShot, params.position.has_value()});
    VoiceId id = nextVoice_++;
    voices_.emplace(id, Voice{clip->length(), 0.f, false, params});
    return id;
}

void NullAudioBackend::stopVoice(VoiceId voice) { voices_.erase(voice); }

void NullAudioBackend::setVoicePaused(VoiceId voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.held = paused;
}

void NullAudioBackend::setVoiceParams(VoiceId voice, const VoiceParams& params) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.params = params;
}

bool NullAudioBackend::voicePlaying(VoiceId voice) const { return voices_.contains(voice); }

void NullAudioBackend::setListenerPose(Vector3 position, Quaternion) { listenerPosition_ = position; }

void NullAudioBackend::advance(float realSeconds) {
    if (paused_) return;
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // Pitch acts as speed and its sign is dropped, so the clock does not run backwards.
        if (!v.held) v.position += realSeconds * std::fabs(v.params.pitch);
        // In a 2 s clip at 1.5 s, a 0.5 s step at pitch 2 reaches 2.5 s: a looping voice wraps to
        // 0.5 s, another one ends. The length check avoids fmod by zero.
        if (v.params.loop && v.length > 0.f) v.position = std::fmod(v.position, v.length);
        bool ended = !v.params.loop && v.position >= v.length;
        // erase returns the next iterator, which keeps the walk valid after a removal.
        it = ended ? voices_.erase(it) : std::next(it);
    }
}

float NullAudioBackend::audibleVolume(VoiceId voice) const {
    auto it = voices_.find(voice);
    if (it == voices_.end() || paused_ || it->second.held) return 0.f;
    return it->second.params.volume * masterVolume_;
}

float NullAudioBackend::voicePosition(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? -1.f : it->second.position;
}

const VoiceParams* NullAudioBackend::voiceParams(VoiceId voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second.params;
}

} // namespace engine
