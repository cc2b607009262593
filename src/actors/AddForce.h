#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/math/Vector3.h"

// One push and spin when the body starts, e.g. to scatter debris.
class AddForce : public engine::Behaviour {
public:
    engine::Vector3 Force;
    bool RandomForce = false;
    engine::Vector3 TurqueForce;
    bool RandomTurque = false;

protected:
    void start() override;
};
