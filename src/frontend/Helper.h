#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"

namespace engine {
class Transform;
}

// A marker that points the player to the parking place and goes out on arrival.
class Helper : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> Target;
    float DistanceToHide = 10.f;
    bool Started = false;

    void start() override;
    void update() override;

private:
    engine::Sequence findParkPlace();
};
