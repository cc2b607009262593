#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

class SoldierController;

// The over-the-shoulder camera: behind and right of the soldier's head, turned with its aim,
// and pulled in when a wall stands between the head and where it would sit.
class ShooterCamera : public engine::Behaviour {
public:
    engine::Ref<SoldierController> soldier;
    engine::Vector3 pivotHeight{0.f, 1.6f, 0.f};
    engine::Vector3 shoulder{1.15f, 0.35f, -3.6f};  // from the pivot, in the aim's axes
    float wallGap = 0.25f;

protected:
    void lateUpdate() override;
};
