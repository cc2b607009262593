#pragma once

#include "actors/DamagePackage.h"
#include "platform/core/Behaviour.h"

// A death receiver; on its own it does nothing with the killer.
class FlightOnDead : public engine::Behaviour, public DeadReceiver {
public:
    void OnDead(engine::GameObject* killer) override;
};
