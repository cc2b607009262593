/*
 * Keeps a marker level and turned towards the object tagged ParkPlace, and hides its mesh within
 * DistanceToHide. A coroutine looks the target up once after a short delay, and update stays idle
 * until that has run.
 */
#include "frontend/Helper.h"

#include "platform/core/SceneManager.h"
#include "platform/core/math/Vector3.h"
#include "platform/render/MeshRenderer.h"

using namespace engine;

namespace {
// The park place is placed by the scene's own start; give it a moment.
constexpr float secondsBeforeLooking = 0.02f;
} // namespace

void Helper::start() {
    if (SceneManager::activeScene().name() == "Garage") {
        destroy(gameObject());
        return;
    }
    startCoroutine(findParkPlace());
}

Sequence Helper::findParkPlace() {
    co_await seconds(secondsBeforeLooking);
    Started = true;
    GameObject* parkPlace = GameObject::findWithTag("ParkPlace");
    // Without a tagged object the target is null, and update then does no more than level the
    // marker.
    Target = parkPlace ? &parkPlace->transform() : nullptr;
}

void Helper::update() {
    if (!Started) return;
    Transform& self = transform();
    self.setEulerAngles({0.f, self.eulerAngles().y, 0.f});
    if (!Target) return;
    // The limit itself counts as arrival: at the default 10, a distance of exactly 10 hides the
    // mesh.
    if (Vector3::distance(self.position(), Target->position()) <= DistanceToHide) {
        if (auto* marker = getComponentInChildren<MeshRenderer>()) marker->setEnabled(false);
    } else {
        self.lookAt(Target->position());
    }
}
