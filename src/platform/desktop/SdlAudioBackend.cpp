/*
 * Turns calls on the game thread into commands that the mixing side applies, in the order queued,
 * just before it mixes. startVoice and stopVoice update playing_ at once, so voicePlaying answers
 * without a lock. Voices that end in the mix come back through ended_ and leave playing_ in
 * advance, which has to be called regularly. The mutex guards the two exchanged lists, not the
 * mixer.
 */
#include "platform/desktop/SdlAudioBackend.h"

#include "platform/core/Log.h"
#include "platform/core/Overloaded.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int silentChunk = 512;
} // namespace

SdlAudioBackend::SdlAudioBackend() {
    SDL_AudioSpec wanted{};
    wanted.freq = outputRate_;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::callback;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    // Only the rate may differ from what was asked; SDL converts format and channels, so render
    // can count on stereo floats.
    if (SDL_WasInit(SDL_INIT_AUDIO) || SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        Log::warning(std::string("No audio device, playing silently: ") + SDL_GetError());
    } else {
        outputRate_ = obtained.freq;
    }
    // SDL opens a device paused, so the mixer exists, at the rate obtained, before the first
    // callback uses it.
    mixer_.emplace(outputRate_);
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

SdlAudioBackend::~SdlAudioBackend() {
    // Closing waits for a running callback, so none touches the members while they are destroyed.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
}

VoiceId SdlAudioBackend::startVoice(const AudioClipPtr& clip, const VoiceParams& params) {
    VoiceId id = nextId_++;
    // A missing or empty clip still uses up an id, which then never counts as playing.
    if (!clip || clip->samples.empty()) return id;
    playing_.insert(id);
    queue(Start{id, clip, params});
    return id;
}

void SdlAudioBackend::stopVoice(VoiceId id) {
    if (playing_.erase(id) > 0) queue(Stop{id});
}

void SdlAudioBackend::setVoicePaused(VoiceId id, bool paused) {
    if (playing_.contains(id)) queue(VoicePause{id, paused});
}

void SdlAudioBackend::setVoiceParams(VoiceId id, const VoiceParams& params) {
    if (playing_.contains(id)) queue(Params{id, params});
}

bool SdlAudioBackend::voicePlaying(VoiceId id) const { return playing_.contains(id); }

void SdlAudioBackend::setPaused(bool paused) {
    if (gamePaused_ == paused) return;
    gamePaused_ = paused;
    // Either reason keeps the mix paused: regaining focus while the game is paused queues
    // Pause{true} again.
    queue(Pause{gamePaused_ || focusPaused_});
}

void SdlAudioBackend::setFocusPaused(bool paused) {
    if (focusPaused_ == paused) return;
    focusPaused_ = paused;
    queue(Pause{gamePaused_ || focusPaused_});
}

void SdlAudioBackend::setMasterVolume(float volume) {
    if (masterVolume_ == volume) return;
    masterVolume_ = volume;
    queue(Volume{volume});
}

void SdlAudioBackend::setListenerPose(Vector3 position, Quaternion rotation) {
    queue(ListenerPose{position, rotation * Vector3::right()});
}

void SdlAudioBackend::advance(float realSeconds) {
    if (device_ == 0) {
        silentFrames_ += double(realSeconds) * outputRate_;
        std::vector<float> scratch(size_t(silentChunk) * 2);
        // At 48000 Hz, 1/64 s owes 750 frames, mixed as 512 and 238; a fraction of a frame waits
        // for the next call.
        while (silentFrames_ >= 1.0) {
            int frames = std::min(silentChunk, int(silentFrames_));
            render(scratch.data(), frames);
            silentFrames_ -= frames;
        }
    }
    collectEnded();
}

void SdlAudioBackend::collectEnded() {
    std::vector<VoiceId> ended;
    {
        std::lock_guard lock(mutex_);
        ended.swap(ended_);
    }
    for (VoiceId id : ended) playing_.erase(id);
}

void SdlAudioBackend::queue(Command command) {
    std::lock_guard lock(mutex_);
    commands_.push_back(std::move(command));
}

void SdlAudioBackend::callback(void* self, Uint8* stream, int bytes) {
    // A frame is two floats, 8 bytes, so 8192 bytes ask for 1024 frames.
    static_cast<SdlAudioBackend*>(self)->render(reinterpret_cast<float*>(stream), bytes / int(sizeof(float) * 2));
}

void SdlAudioBackend::render(float* out, int frames) {
    {
        std::lock_guard lock(mutex_);
        // Swapping keeps the lock short and lets both lists reuse their storage, as applying_ is
        // empty here.
        applying_.swap(commands_);
    }
    for (const Command& command : applying_) apply(command);
    applying_.clear();
    std::vector<VoiceId> ended = mixer_->mix(out, frames);
    if (ended.empty()) return;
    std::lock_guard lock(mutex_);
    ended_.insert(ended_.end(), ended.begin(), ended.end());
}

void SdlAudioBackend::apply(const Command& command) {
    std::visit(Overloaded{
                   [this](const Start& c) { mixer_->start(c.id, c.clip, c.params); },
                   [this](const Stop& c) { mixer_->stop(c.id); },
                   [this](const VoicePause& c) { mixer_->setVoicePaused(c.id, c.paused); },
                   [this](const Params& c) { mixer_->setParams(c.id, c.params); },
                   [this](const Pause& c) { mixer_->setPaused(c.paused); },
                   [this](const Volume& c) { mixer_->setMasterVolume(c.volume); },
                   [this](const ListenerPose& c) { mixer_->setListener(c); },
               },
               command);
}

} // namespace engine
