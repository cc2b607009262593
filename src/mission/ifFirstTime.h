#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// Until the first purchase a flight opens on the demo camera instead of the flight camera
// and its controls, with the guidance's take-off zone on the runway.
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
