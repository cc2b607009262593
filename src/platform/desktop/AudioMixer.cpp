/*
 * Keeps the playing voices by id and sums them into a stereo buffer one block at a time. Each
 * mix() call asks mixVoice() to resample a voice from its cursor and add it with the gains for its
 * position, then drops the voices that ran out and reports their ids. Changes to parameters,
 * listener or master volume are heard from the next block, because gains are worked out once per
 * voice and block.
 */
#include "platform/desktop/AudioMixer.h"

#include "platform/core/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Full volume within this distance, then falling off as 1/distance.
constexpr float rolloffStart = 5.f;
} // namespace

void AudioMixer::start(VoiceId id, AudioClipPtr clip, const VoiceParams& params) {
    // mixVoice() relies on this check: it reads samples[0] and takes a remainder by the clip's
    // length.
    if (!clip || clip->samples.empty()) return;
    // An id already in use is replaced and starts again from the first sample, unpaused.
    voices_[id] = Voice{std::move(clip), params, 0.0, false};
}

void AudioMixer::stop(VoiceId id) { voices_.erase(id); }

void AudioMixer::setParams(VoiceId id, const VoiceParams& params) {
    auto it = voices_.find(id);
    // The voice may have ended in an earlier mix(), so an unknown id is ignored.
    if (it != voices_.end()) it->second.params = params;
}

void AudioMixer::setVoicePaused(VoiceId id, bool paused) {
    auto it = voices_.find(id);
    if (it != voices_.end()) it->second.paused = paused;
}

void AudioMixer::setMasterVolume(float volume) { masterVolume_ = Mathf::clamp01(volume); }

AudioMixer::Gains AudioMixer::gains(const VoiceParams& params) const {
    float volume = Mathf::clamp01(params.volume) * masterVolume_;
    // Without a position the voice ignores the listener and plays equally on both sides.
    if (!params.position) return {volume, volume};
    Vector3 offset = *params.position - listener_.position;
    float distance = offset.magnitude();
    // At distance 20 this gives 5 / 20, a quarter of the volume.
    float rolloff = distance > rolloffStart ? rolloffStart / distance : 1.f;
    float pan = distance > 1e-3f ? Mathf::clamp(Vector3::dot(offset / distance, listener_.right), -1.f, 1.f) : 0.f;
    // Equal-power pan keeps a sound crossing the listener at one loudness.
    float angle = (pan + 1.f) * 0.25f * float(M_PI);
    // The root of two makes a centred sound match an unpositioned one: cos(45 degrees) times it is
    // 1. Fully to one side, that channel gets about 1.41 and the other 0.
    float gain = volume * rolloff * float(M_SQRT2);
    return {gain * std::cos(angle), gain * std::sin(angle)};
}

std::vector<VoiceId> AudioMixer::mix(float* out, int frames) {
    std::fill(out, out + size_t(frames) * 2, 0.f);
    std::vector<VoiceId> ended;
    // The buffer is already silent, and the cursors stay put for resuming.
    if (paused_) return ended;
    for (auto it = voices_.begin(); it != voices_.end();) {
        if (it->second.paused || mixVoice(it->second, out, frames)) {
            ++it;
        } else {
            ended.push_back(it->first);
            it = voices_.erase(it);
        }
    }
    for (size_t i = 0; i < size_t(frames) * 2; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
    return ended;
}

bool AudioMixer::mixVoice(Voice& voice, float* out, int frames) const {
    const std::vector<float>& samples = voice.clip->samples;
    const double length = double(samples.size());
    // Clip samples per output frame: a 22050 Hz clip on a 44100 Hz output at pitch 1 steps by 0.5.
    // The pitch floor keeps the cursor moving forward.
    const double step = double(voice.clip->sampleRate) / double(outputRate_) * double(std::max(voice.params.pitch, 0.01f));
    const Gains gain = gains(voice.params);
    for (int frame = 0; frame < frames; ++frame) {
        if (voice.cursor >= length) {
            if (!voice.params.loop) return false;
            // The remainder keeps the fraction, so a loop does not drift: 100.5 in a 100-sample
            // clip becomes 0.5.
            voice.cursor = std::fmod(voice.cursor, length);
        }
        size_t index = size_t(voice.cursor);
        float fraction = float(voice.cursor - double(index));
        // Past the last sample, a loop blends towards its first sample and a single play towards
        // silence.
        float next = index + 1 < samples.size() ? samples[index + 1] : (voice.params.loop ? samples[0] : 0.f);
        float sample = samples[index] + (next - samples[index]) * fraction;
        out[frame * 2] += sample * gain.left;
        out[frame * 2 + 1] += sample * gain.right;
        voice.cursor += step;
    }
    return voice.params.loop || voice.cursor < length;
}

} // namespace engine
