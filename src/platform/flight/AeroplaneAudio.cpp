/*
 * Keeps an engine sound looping on the aircraft's AudioSource and, on each update, sets its pitch
 * from the controller's throttle and forward speed.
 */
#include "platform/flight/AeroplaneAudio.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSynth.h"
#include "platform/core/math/Mathf.h"
#include "platform/flight/AeroplaneController.h"

namespace engine {

namespace {
AudioClipPtr droneClip() {
    static const AudioClipPtr drone = AudioSynth::tone("engine", Waveform::Saw, 90.f, 1.f, Envelope{0.f, 0.f, 1.f, 0.f}, 0.5f);
    return drone;
}
} // namespace

void AeroplaneAudio::startUp() {
    AudioSource* source = getComponent<AudioSource>();
    if (!source) {
        source = &gameObject().addComponent<AudioSource>();
        // Leaves the start to play() below, once clip and loop are set.
        source->playOnAwake = false;
    }
    source_ = source;
    source->clip = engineSound ? engineSound : droneClip();
    source->loop = true;
    source->play();
}

void AeroplaneAudio::update() {
    AudioSource* source = source_.get();
    AeroplaneController* controller = getComponent<AeroplaneController>();
    if (source && controller) source->pitch = enginePitch(*controller);
}

float AeroplaneAudio::enginePitch(const AeroplaneController& controller) const {
    // Throttle and speed count for half each: full throttle at 30 m/s with topSpeed 60 gives 0.5 +
    // 0.25 = 0.75, so a pitch of 1.35 between the default limits.
    float effort = 0.5f * controller.throttle() + 0.5f * Mathf::clamp01(controller.forwardSpeed() / topSpeed);
    return Mathf::lerp(idlePitch, fullPitch, effort);
}

} // namespace engine
