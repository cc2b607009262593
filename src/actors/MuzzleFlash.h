#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// The flash and report of a shot: the flash object shows for a moment at the muzzle.
class MuzzleFlash : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> flash;
    engine::AudioClipPtr report;
    float shownSeconds = 0.05f;

    void fire();

protected:
    void update() override;

private:
    float hideAt_ = 0.f;
};
