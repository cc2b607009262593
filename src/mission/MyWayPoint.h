#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

#include <vector>

// Flies its object round a loop of points: moving targets and race opponents.
class MyWayPoint : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> points;
    float speed = 0.f;
    engine::Vector3 direction;  // in the object's own axes
    int index = 0;              // the point being flown to
    float miniDistance = 0.f;   // closer than this counts as arrived

    void update() override;

private:
    void advanceWhenArrived(const engine::Transform& target);
};
