/*
 * Keeps a camera behind its target in the physics step and holds a set of camera objects, its own
 * among them, through which SwitchCameras steps. The look-back flag decides both the side it sits
 * on and the way it looks, so follow and LookBack share wantedUp and the smoothed offset.
 */
#include "actors/FlightView.h"

#include "actors/PlayerManager.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {

// Camera and listener switch together, so sound is heard from the view in use.
void setCameraOn(GameObject& entry, bool on) {
    if (auto* camera = entry.getComponent<Camera>()) camera->setEnabled(on);
    if (auto* listener = entry.getComponent<AudioListener>()) listener->setEnabled(on);
}

} // namespace

void FlightView::AddCamera(GameObject& camera) { Cameras.emplace_back(camera); }

void FlightView::awake() { AddCamera(gameObject()); }

// A scene that names no aircraft follows the player's.
void FlightView::start() {
    if (Target) return;
    if (auto* player = findObjectOfType<PlayerManager>()) Target = player->gameObject();
}

void FlightView::fixedUpdate() {
    if (Target) follow(Target->transform(), Time::fixedDeltaTime());
}

void FlightView::follow(const Transform& target, float dt) {
    Transform& self = transform();
    const Vector3 ahead = target.forward() * (lookingBack_ ? -1.f : 1.f);
    self.lookAt(target.position() + ahead * Offset.x, Vector3::up());
    positionTargetUp = Vector3::lerp(positionTargetUp, wantedUp(target), dt * TurnSpeedMult);
    Vector3 wanted = target.position() + positionTargetUp * Offset.z;
    // Closes in faster the further behind it has fallen.
    float distance = Vector3::distance(wanted, self.position());
    // At distance 20 with a 0.02 step and the default multiplier the fraction is 0.2, a move of 4
    // units.
    self.setPosition(Vector3::lerp(self.position(), wanted, dt * distance * FollowSpeedMult));
}

Vector3 FlightView::wantedUp(const Transform& target) const {
    // With the default Offset, the factor 0.5 times the distance 10 puts the camera 10 behind and
    // 5 above.
    return target.forward() * (lookingBack_ ? 1.f : -1.f) + target.up() * Offset.y;
}

void FlightView::LookBack(bool back) {
    // PlayerController calls this every frame, so only a change of state may cause the jump below.
    if (back == lookingBack_) return;
    lookingBack_ = back;
    // A swing through the aircraft would be a blur: the chase camera jumps to its new side.
    if (Target) {
        const Transform& target = Target->transform();
        // The smoothed offset must jump too, or follow would drag the camera back to the old side.
        positionTargetUp = wantedUp(target);
        transform().setPosition(target.position() + positionTargetUp * Offset.z);
        transform().lookAt(target.position() - target.forward() * (back ? Offset.x : -Offset.x), Vector3::up());
    }
    const Quaternion facing = back ? Quaternion::euler(0.f, 180.f, 0.f) : Quaternion::identity();
    // This object is skipped because follow aims it with lookAt.
    for (const auto& entry : Cameras)
        if (entry && entry.get() != &gameObject()) entry->transform().setLocalRotation(facing);
}

void FlightView::update() {
    if (!anyCameraOn()) switchOnOwnCamera();
}

bool FlightView::anyCameraOn() const {
    for (const auto& entry : Cameras) {
        if (!entry) continue;
        // The camera's own switch counts, whether or not its object is active.
        if (auto* camera = entry->getComponent<Camera>(); camera && camera->enabled()) return true;
    }
    return false;
}

void FlightView::switchOnOwnCamera() { setCameraOn(gameObject(), true); }

void FlightView::SwitchCameras() {
    if (Cameras.empty()) return;
    indexCamera += 1;
    // With three cameras, index 2 steps to 3 and wraps to 0.
    if (indexCamera >= static_cast<int>(Cameras.size())) indexCamera = 0;
    for (const auto& entry : Cameras)
        if (entry) setCameraOn(*entry, false);
    const auto& chosen = Cameras[static_cast<size_t>(indexCamera)];
    // If the chosen camera is gone, all stay off until update turns this object's own on.
    if (chosen) setCameraOn(*chosen, true);
}
