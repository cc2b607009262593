#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class Indicator;
class PlayerController;

// Marks the player's aircraft and hands its cockpit cameras to the camera set.
class PlayerManager : public engine::Behaviour {
public:
    engine::Ref<PlayerController> PlayerControl;
    engine::Ref<Indicator> Indicate;

protected:
    void awake() override;
    void start() override;
};
