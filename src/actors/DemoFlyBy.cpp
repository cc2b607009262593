#include "actors/DemoFlyBy.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/math/Mathf.h"
#include "platform/render/Camera.h"

#include <cmath>

using namespace engine;

namespace {
constexpr Vector3 aimAbove{0.f, 1.f, 0.f};  // the cockpit rather than the wheels
} // namespace

// Placed at once, so the demo's first frame already shows the aircraft.
void DemoFlyBy::onEnable() { placeAt(startDegrees); }

void DemoFlyBy::update() {
    if (finished_) return;
    elapsed_ += Time::deltaTime();
    placeAt(startDegrees + elapsed_ * degreesPerSecond);
    if (briefing && briefing->activeInHierarchy()) return;
    finished_ = true;
    onFinished.invoke();
}

void DemoFlyBy::placeAt(float degrees) {
    const float angle = degrees * Mathf::Deg2Rad;
    const Vector3 eye = centre + Vector3{std::sin(angle) * radius, height, std::cos(angle) * radius};
    const Quaternion onTheAircraft = Quaternion::lookRotation(centre + aimAbove - eye);
    transform().setPositionAndRotation(eye, onTheAircraft * Quaternion::fromToRotation(framingRay(), Vector3::forward()));
}

// The direction, in the camera's own frame, that shows up at the framing point of the picture.
Vector3 DemoFlyBy::framingRay() const {
    const auto* camera = getComponent<Camera>();
    if (!camera) return Vector3::forward();
    const float halfHeight = std::tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad);
    return {(framing.x * 2.f - 1.f) * halfHeight * camera->aspect(), (framing.y * 2.f - 1.f) * halfHeight, 1.f};
}
