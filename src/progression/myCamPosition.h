#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "progression/myOrbit.h"

// On each hangar aircraft model: showing the model points the orbit rig at it.
class myCamPosition : public engine::Behaviour {
public:
    engine::Ref<oribit::myOrbit> myOrbit;
    float distance = 6.f;
    float height = 2.f;

    void onEnable() override;
};
