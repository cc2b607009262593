/*
 * Turns the source's fields into voice parameters and drives backend voices by id. The main clip
 * has a single voice in voice_, which lateUpdate refreshes, while one-shots are listed in
 * oneShots_ just so that stopAll can end them. An id of 0 stands for no voice, and a kept id may
 * outlive its sound, since the backend ignores ended ids.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

#include <algorithm>

namespace engine {

namespace {
AudioBackend& backend() { return Engine::current().system<AudioSystem>().backend(); }
} // namespace

VoiceParams AudioSource::voiceParams() const {
    VoiceParams params;
    params.volume = mute ? 0.f : volume;
    params.pitch = pitch;
    params.loop = loop;
    // Left unset at a blend of 0, which makes the voice flat; other values above 0 all place it
    // alike.
    if (spatialBlend > 0.f) params.position = transform().position();
    return params;
}

void AudioSource::play() {
    if (voice_) backend().stopVoice(voice_);
    voice_ = clip ? backend().startVoice(clip, voiceParams()) : 0;
    paused_ = false;
}

void AudioSource::stop() { stopAll(); }

void AudioSource::pause() {
    if (!voice_ || paused_) return;
    backend().setVoicePaused(voice_, true);
    paused_ = true;
}

void AudioSource::unPause() {
    if (!voice_ || !paused_) return;
    backend().setVoicePaused(voice_, false);
    paused_ = false;
}

// voice_ stays set after a clip runs out, so the backend has to be asked.
bool AudioSource::isPlaying() const { return voice_ && !paused_ && backend().voicePlaying(voice_); }

void AudioSource::playOneShot(const AudioClipPtr& oneShotClip, float volumeScale) {
    if (!oneShotClip) return;
    VoiceParams params = voiceParams();
    // The scale multiplies the source's volume, so a muted source starts its one-shots at 0. They
    // keep these starting parameters, as lateUpdate leaves them alone.
    params.volume *= volumeScale;
    params.loop = false;
    params.oneShot = true;
    AudioBackend& audio = backend();
    // Forget the ones that have ended, so a source firing all game keeps a short list.
    std::erase_if(oneShots_, [&audio](VoiceId id) { return !audio.voicePlaying(id); });
    if (VoiceId id = audio.startVoice(oneShotClip, params)) oneShots_.push_back(id);
}

void AudioSource::playClipAtPoint(const AudioClipPtr& pointClip, Vector3 position, float volume) {
    if (!pointClip) return;
    VoiceParams params;
    params.volume = volume;
    params.position = position;
    params.oneShot = true;
    // The returned id is dropped, so no source can stop or adjust this voice.
    backend().startVoice(pointClip, params);
}

void AudioSource::onEnable() {
    if (playOnAwake && clip) play();
}

void AudioSource::onDisable() { stopAll(); }

void AudioSource::lateUpdate() {
    // Fields changed this frame (volume, pitch, position) reach the playing voice.
    if (voice_) backend().setVoiceParams(voice_, voiceParams());
}

void AudioSource::stopAll() {
    // Nothing played means no audio system to talk to (and none to create).
    if (!voice_ && oneShots_.empty()) return;
    AudioBackend& audio = backend();
    if (voice_) audio.stopVoice(voice_);
    for (VoiceId id : oneShots_) audio.stopVoice(id);
    // Clearing the ids makes a second call, such as stop followed by onDisable, return early.
    voice_ = 0;
    paused_ = false;
    oneShots_.clear();
}

} // namespace engine
