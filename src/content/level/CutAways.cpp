/*
 * Hangs a switched-off camera on the target and hands it to the target's own ShowOnDeath, so the
 * target itself carries what is shown when it dies.
 */
#include "content/level/CutAways.h"

#include "actors/ShowOnDeath.h"
#include "mission/lookAtAndNullParent.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

using namespace engine;

namespace {
constexpr float slowMotion = 0.25f;
constexpr float farClip = 6000.f;
} // namespace

namespace CutAways {

void watchDeath(GameObject& target, Vector3 offset, GameObject& controls) {
    auto& object = GameObject::create("CutAwayCamera", &target.transform());
    object.transform().setLocalPosition(offset);
    // Must follow the offset: the direction to the target depends on where the camera stands.
    object.transform().lookAt(target.transform());
    object.addComponent<Camera>().farClipPlane = farClip;
    // The main camera's ears go with it; the blast is heard from here.
    object.addComponent<AudioListener>();
    auto& camera = object.addComponent<lookAtAndNullParent>();
    camera.minitimeScale = slowMotion;
    camera.target = target;
    camera.controls = controls;
    // Off until the death, so the flight's own view and ears stay in use.
    object.setActive(false);
    target.addComponent<ShowOnDeath>().shown = object;
}

} // namespace CutAways
