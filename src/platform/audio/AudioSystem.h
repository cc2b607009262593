#pragma once

#include "platform/audio/AudioBackend.h"
#include "platform/core/EngineSystem.h"

#include <memory>

namespace engine {

// Owns the audio backend (headless: NullAudioBackend). At the end of each frame it
// hands over the listener's pause, volume and pose, then advances the voices by the
// unscaled frame time, so sounds go on while the game clock is stopped.
class AudioSystem : public EngineSystem {
public:
    AudioSystem();
    void endFrame() override;

    // Set before anything plays: voices of the old backend are forgotten.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

private:
    std::unique_ptr<AudioBackend> backend_;
};

} // namespace engine
