/*
 * Computes a camera's pixel rectangle, matrices and screen coordinates from its transform, its
 * fields and the screen size, and looks up cameras in the scene. Nothing is cached, so a changed
 * field or window size shows in the next call. The one piece of shared state is the rendering
 * pointer, which setRendering sets and current prefers over a scene search.
 */
#include "platform/render/Camera.h"

#include "platform/core/SceneManager.h"
#include "platform/core/Statics.h"
#include "platform/core/Transform.h"
#include "platform/render/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
Camera* rendering = nullptr;
// Clears the pointer on a statics reset, so current cannot hand out a camera left from before it.
[[maybe_unused]] const bool registered = Statics::onReset([] { rendering = nullptr; });
} // namespace

Rect Camera::pixelRect() const {
    auto w = float(Screen::width()), h = float(Screen::height());
    return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

float Camera::aspect() const {
    Rect r = pixelRect();
    // A viewport without height gives 1, which avoids a division by zero.
    return r.height > 0.f ? r.width / r.height : 1.f;
}

Matrix4x4 Camera::viewMatrix() const {
    // The inverse of the camera's pose; scale on the camera object does not zoom.
    Quaternion inverseRotation = Quaternion::inverse(transform().rotation());
    // The translation applies first: the point is made relative to the camera, then turned into
    // its axes.
    return Matrix4x4::rotate(inverseRotation) * Matrix4x4::translate(-transform().position());
}

Matrix4x4 Camera::projectionMatrix(float aspectRatio) const {
    return Matrix4x4::perspective(fieldOfView, aspectRatio, nearClipPlane, farClipPlane);
}

Vector3 Camera::worldToScreenPoint(Vector3 worldPoint) const {
    Vector3 v = viewMatrix().multiplyPoint3x4(worldPoint);
    Matrix4x4 projection = projectionMatrix(aspect());
    // Clip w is the view depth; a point on the eye plane would divide by zero.
    float w = std::fabs(v.z) > 1e-6f ? v.z : std::copysign(1e-6f, v.z);
    float ndcX = (projection.at(0, 0) * v.x + projection.at(0, 2) * v.z) / w;
    float ndcY = (projection.at(1, 1) * v.y + projection.at(1, 2) * v.z) / w;
    Rect r = pixelRect();
    // Maps -1..1 onto the pixel rectangle: ndcX 0 with r.x 0 and width 800 gives (0 + 1) * 0.5 *
    // 800 = 400.
    return {r.x + (ndcX + 1.f) * 0.5f * r.width, r.y + (ndcY + 1.f) * 0.5f * r.height, v.z};
}

Vector3 Camera::screenToViewportPoint(Vector3 screenPoint) const {
    Rect r = pixelRect();
    float x = r.width > 0.f ? (screenPoint.x - r.x) / r.width : 0.f;
    float y = r.height > 0.f ? (screenPoint.y - r.y) / r.height : 0.f;
    return {x, y, screenPoint.z};
}

Camera* Camera::main() {
    for (Camera* camera : findObjectsOfType<Camera>())
        if (camera->isActiveAndEnabled() && camera->compareTag("MainCamera")) return camera;
    return nullptr;
}

// Still null when nothing is being rendered and main finds no camera.
Camera* Camera::current() { return rendering ? rendering : main(); }

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> cameras = findObjectsOfType<Camera>();
    std::erase_if(cameras, [](Camera* camera) { return !camera->isActiveAndEnabled(); });
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void Camera::setRendering(Camera* camera) { rendering = camera; }

} // namespace engine
