#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace engine {

class AeroplaneController;
class AudioSource;

// The engine's drone: a looping sound on the aircraft's AudioSource whose pitch rises with
// the throttle and the airspeed.
class AeroplaneAudio : public Behaviour {
public:
    // Left empty, a synthesised drone is used.
    AudioClipPtr engineSound;
    float idlePitch = 0.6f;
    float fullPitch = 1.6f;
    float topSpeed = 60.f;  // m/s that counts as full speed for the pitch

    // (Re)starts the engine loop, on the object's AudioSource (added when missing).
    void startUp();
    void start() override { startUp(); }
    void update() override;

private:
    float enginePitch(const AeroplaneController& controller) const;

    Ref<AudioSource> source_;
};

} // namespace engine
