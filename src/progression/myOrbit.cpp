/*
 * Follows a target from behind and above, easing rotation and field of view and adding roll, side
 * shift and closeness from its motion. update finds the rigidbody and turns its velocity into the
 * target's axes; lateUpdate builds the pose from that velocity and clamps the vertical drag angle
 * last. The drag angles bend the view only with useOrbitInTPSCameraMode set.
 */
#include "progression/myOrbit.h"

#include "platform/core/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/input/TouchControls.h"

using namespace engine;

namespace oribit {

void myOrbit::awake() { thisCam = getComponentInChildren<Camera>(true); }

void myOrbit::OnDrag(const PointerEvent& pointerData) {
    // At the default speeds a drag of 100 on both axes adds 15 degrees to orbitX and takes 10 from
    // orbitY.
    orbitX += pointerData.delta.x * orbitXSpeed * 0.02f;
    orbitY -= pointerData.delta.y * orbitYSpeed * 0.02f;
}

void myOrbit::GetTarget() {
    if (playerCar) playerRigid = playerCar->getComponent<Rigidbody>();
}

void myOrbit::update() {
    if (!keepCameraRendering()) return;
    // Until a rigidbody is found the search repeats on each update, and velocity and field of view
    // are left as they are.
    if (!playerCar || !playerRigid) {
        GetTarget();
        return;
    }
    playerVelocity = playerCar->inverseTransformDirection(playerRigid->velocity());
    if (thisCam) thisCam->fieldOfView = Mathf::lerp(thisCam->fieldOfView, targetFieldOfView, 5.f * Time::deltaTime());
}

bool myOrbit::keepCameraRendering() {
    if (!thisCam) return isRendering;
    GameObject& camera = thisCam->gameObject();
    if (isRendering != camera.activeInHierarchy()) camera.setActive(isRendering);
    return isRendering;
}

void myOrbit::lateUpdate() {
    // Nothing to look at until a marker names a target.
    if (playerCar) TPS();
    ORBIT();
}

void myOrbit::TPS() {
    const float dt = Time::deltaTime();
    wantedRotation = playerCar->rotation();
    if (useOrbitInTPSCameraMode)
        wantedRotation = wantedRotation * Quaternion::angleAxis(orbitX, Vector3::up()) *
                         Quaternion::angleAxis(orbitY, Vector3::right());
    if (TouchControls::getKey(KeyCode::B)) wantedRotation = wantedRotation * Quaternion::angleAxis(180.f, Vector3::up());
    // The first second snaps, so the view does not swing in from nowhere.
    currentRotation = Time::time() > 1.f ? Quaternion::lerp(currentRotation, wantedRotation, TPSRotationDamping * dt)
                                         : wantedRotation;
    tilt();
    const float f = speedFactor();

    const Vector3 target = playerCar->position();
    // With the defaults the rig sits 6 behind and 2 above a target at rest, and 4.5 and 1.5 from
    // 100 km/h.
    targetPosition = target - (currentRotation * Vector3::forward()) * (TPSDistance * f) + Vector3::up() * (TPSHeight * f);
    transform().setPosition(targetPosition);
    if (thisCam) {
        Transform& camera = thisCam->transform();
        // A tilt of 15 eases the camera 1.5 sideways. This uses the unclamped tilt, unlike the
        // roll below.
        camera.setLocalPosition(Vector3::lerp(camera.localPosition(), {TPSTiltAngle / 10.f, 0.f, 0.f}, 3.f * dt));
    }
    // lookAt has to come first: the yaw it produces is read back for the final angles, while its
    // pitch and roll are replaced.
    transform().lookAt(target);
    const float roll = TPSYawAngle - Mathf::clamp(TPSTiltAngle, -TPSTiltMaximum, TPSTiltMaximum);
    transform().setEulerAngles(
        {currentRotation.eulerAngles().x + TPSPitchAngle * f, transform().eulerAngles().y, roll});
    easePivotToRest();
    targetFieldOfView = TPSMinimumFOV + 5.f;
}

// Sideways motion rolls the view, fully from 50 m/s.
void myOrbit::tilt() {
    const float sideways = playerVelocity.x;
    const float goal = TPSTiltMaximum * Mathf::clamp(-sideways, -1.f, 1.f);
    // At 10 m/s to the right the defaults give lerp(0, -15, 0.2) * 2 = -6. The roll meets its
    // limit of 15 at 25 m/s, while the side shift goes on growing.
    TPSTiltAngle = Mathf::lerp(0.f, goal, std::fabs(sideways) / 50.f) * TPSTiltMultiplier;
}

// 1 at rest, 0.75 from 100 km/h: the view closes in at speed.
float myOrbit::speedFactor() const {
    const float speed = playerRigid ? playerRigid->velocity().magnitude() : 0.f;
    // The factor 3.6 turns m/s into km/h, so 50 km/h gives 0.875.
    return Mathf::lerp(1.f, 0.75f, speed * 3.6f / 100.f);
}

void myOrbit::easePivotToRest() {
    if (!pivot) return;
    Transform& node = pivot->transform();
    const float t = 10.f * Time::deltaTime();
    node.setLocalPosition(Vector3::lerp(node.localPosition(), Vector3::zero(), t));
    node.setLocalRotation(Quaternion::lerp(node.localRotation(), Quaternion::identity(), t));
}

// Runs after the frame's pose, so a drag past a limit shows for one frame.
void myOrbit::ORBIT() { orbitY = Mathf::clamp(orbitY, minOrbitY, maxOrbitY); }

} // namespace oribit
