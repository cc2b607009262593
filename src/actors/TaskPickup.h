#pragma once

#include "platform/core/Behaviour.h"

// Something the soldier picks up by walking into it: a weapon it then carries, secret
// documents; either may count as one of the mission's tasks.
class TaskPickup : public engine::Behaviour {
public:
    int weaponNumber = -1;  // the weapon handed over, or -1
    bool countsAsTask = true;
    float spinDegreesPerSecond = 90.f;

protected:
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
};
