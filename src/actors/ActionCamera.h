#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

// The camera that takes over once a level is won: it stays where it was left and
// watches the aircraft fly on.
class ActionCamera : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::GameObject> flighTCamea;

    void onEnable() override;
    void update() override;
};
