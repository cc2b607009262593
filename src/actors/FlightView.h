#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Vector3.h"

#include <vector>

// The chase camera behind and above the aircraft, and the keeper of the camera set:
// it switches through the set and makes sure some camera is always on.
class FlightView : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> Target;
    std::vector<engine::Ref<engine::GameObject>> Cameras;
    float FollowSpeedMult = 0.5f;
    float TurnSpeedMult = 5.f;
    int indexCamera = 0;
    engine::Vector3 Offset{10.f, 0.5f, 10.f};  // look-ahead, height factor, follow distance
    engine::Vector3 positionTargetUp;          // smoothed, not normalised

    void AddCamera(engine::GameObject& camera);
    void SwitchCameras();
    // While held the chase camera swings round ahead of the aircraft looking back at it,
    // and the other cameras of the set (the cockpit's) turn round on their mounts.
    void LookBack(bool back);

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void update() override;

private:
    void follow(const engine::Transform& target, float dt);
    engine::Vector3 wantedUp(const engine::Transform& target) const;
    bool anyCameraOn() const;
    void switchOnOwnCamera();

    bool lookingBack_ = false;
};
