#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/PointerEvent.h"

namespace oribit {

// Third-person rig that follows a target and turns around it by drag angles.
class myOrbit : public engine::Behaviour {
public:
    bool isRendering = true;
    engine::Ref<engine::Transform> playerCar;
    engine::Ref<engine::Rigidbody> playerRigid;  // kept once found, also after retargeting
    engine::Vector3 playerVelocity;              // in the target's local axes
    engine::Ref<engine::Camera> thisCam;
    engine::Ref<engine::GameObject> pivot;
    bool useOrbitInTPSCameraMode = false;
    float TPSDistance = 6.f;
    float TPSHeight = 2.f;
    float TPSRotationDamping = 5.f;
    float TPSTiltMaximum = 15.f;
    float TPSTiltMultiplier = 2.f;
    float TPSTiltAngle = 0.f;
    float TPSYawAngle = 0.f;
    float TPSPitchAngle = 7.f;
    float targetFieldOfView = 60.f;
    float TPSMinimumFOV = 50.f;
    float orbitX = 0.f, orbitY = 0.f;
    float minOrbitY = -20.f, maxOrbitY = 80.f;
    float orbitXSpeed = 7.5f, orbitYSpeed = 5.f;
    engine::Quaternion currentRotation, wantedRotation;
    engine::Vector3 targetPosition;

    void OnDrag(const engine::PointerEvent& pointerData);
    void GetTarget();
    void TPS();
    void ORBIT();

    void awake() override;
    void update() override;
    void lateUpdate() override;

private:
    // False when the camera must stay off this frame.
    bool keepCameraRendering();
    float speedFactor() const;
    void tilt();
    void easePivotToRest();
};

} // namespace oribit
