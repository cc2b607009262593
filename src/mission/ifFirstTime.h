#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// The first flight opens on a demo camera instead of the flight camera and its controls.
class ifFirstTime : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> flightCamea;
    engine::Ref<engine::GameObject> demoCamera;
    engine::Ref<engine::GameObject> controls;
    engine::Ref<engine::GameObject> upHandTrigger;

    void whenDemoComplete();

protected:
    void start() override;
};
