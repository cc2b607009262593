/*
 * Feeds the listener's state to the backend once per frame, starting out with the null backend.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/AudioListener.h"
#include "platform/audio/NullAudioBackend.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<NullAudioBackend>()) {}

void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
    // A null argument falls back to the null backend, so backend_ can be dereferenced without a
    // check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

void AudioSystem::endFrame() {
    // Pause goes first so that advance below already obeys it.
    backend_->setPaused(AudioListener::pause());
    backend_->setMasterVolume(AudioListener::volume());
    if (AudioListener* listener = AudioListener::active())
        backend_->setListenerPose(listener->transform().position(), listener->transform().rotation());
    backend_->advance(Time::unscaledDeltaTime());
}

} // namespace engine
