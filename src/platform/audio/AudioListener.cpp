/*
 * Keeps the global pause flag and volume in one file-local struct and looks up the listener in use
 * by scanning the scene on each call.
 */
#include "platform/audio/AudioListener.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/math/Mathf.h"

namespace engine {

namespace {
struct Global {
    bool paused = false;
    float volume = 1.f;
};
Global global;
// Initialising this constant registers the reset, which puts both settings back to their defaults.
[[maybe_unused]] const bool registered = Statics::onReset([] { global = Global{}; });
} // namespace

bool AudioListener::pause() { return global.paused; }
void AudioListener::setPause(bool paused) { global.paused = paused; }
float AudioListener::volume() { return global.volume; }
void AudioListener::setVolume(float volume) { global.volume = Mathf::clamp01(volume); }

AudioListener* AudioListener::active() {
    for (AudioListener* listener : findObjectsOfType<AudioListener>())
        if (listener->isActiveAndEnabled()) return listener;
    return nullptr;
}

} // namespace engine
