#pragma once

#include "platform/core/Behaviour.h"

namespace engine {

// The ears of the scene (usually on the active camera). The statics are global:
// pause holds every sound, volume scales everything (0..1).
class AudioListener : public Behaviour {
public:
    static bool pause();
    static void setPause(bool paused);
    static float volume();
    static void setVolume(float volume);

    // The first active, enabled listener, or null.
    static AudioListener* active();
};

} // namespace engine
