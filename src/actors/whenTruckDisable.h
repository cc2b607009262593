#pragma once

#include "platform/core/Behaviour.h"

// On the tutorial target: its destruction lets the held aircraft fly on.
class whenTruckDisable : public engine::Behaviour {
protected:
    void onDestroy() override;
};
