#pragma once

#include "platform/combat/WeaponController.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/physics/Rigidbody.h"

// Flies an AI aircraft on autopilot toward a smoothed aim point; on every aircraft it is also
// where the weapon controller is found (with AI off it leaves the body alone).
class FlightSystem : public engine::Behaviour {
public:
    bool AI = true;
    float Speed = 50.f;
    float SpeedMax = 60.f;
    float RotationSpeed = 50.f;
    float DampingTarget = 10.f;
    bool AutoPilot = false;
    float MoveSpeed = 10.f;
    bool FollowTarget = false;
    engine::Vector3 PositionTarget;
    engine::Ref<engine::WeaponController> WeaponControl;
    engine::Vector3 positionTarget;
    engine::Quaternion mainRot;
    bool DirectVelocity = true;

    void SpeedUp();
    void SpeedUp(float delta);

protected:
    void start() override;
    void fixedUpdate() override;

private:
    engine::Quaternion steerTowardTarget(engine::Rigidbody& body, float dt);

    engine::Ref<engine::Rigidbody> body_;
};
