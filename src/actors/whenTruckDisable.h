#pragma once

#include "platform/core/Behaviour.h"

// On the tutorial target: its destruction lets the aircraft the fire hint holds fly on.
class whenTruckDisable : public engine::Behaviour {
protected:
    void onDestroy() override;
};
