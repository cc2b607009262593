#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/math/Color.h"
#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Rect.h"
#include "platform/core/math/Vector3.h"

#include <vector>

namespace engine {

class RenderSystem;

// What a camera clears before drawing: the sky gradient, its background colour,
// or only depth (to draw over an earlier camera, e.g. an effect camera over the scene).
enum class CameraClearFlags { Skybox, SolidColor, DepthOnly };

// A perspective view from its object's transform, looking along the object's forward (+Z)
// with +Y up (left-handed). Screen points are pixels with the origin bottom-left.
class Camera : public Behaviour {
public:
    float fieldOfView = 60.f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 2000.f;
    float depth = 0.f;  // lower depths draw first
    Color backgroundColor = Color::rgb8(49, 77, 121);
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Rect viewport{0.f, 0.f, 1.f, 1.f};  // normalised part of the screen

    // x, y in screen pixels; z = distance along the camera's forward, negative behind it
    // (where x and y come out mirrored, as the projection flips them).
    Vector3 worldToScreenPoint(Vector3 worldPoint) const;
    // Pixels to 0..1 across this camera's viewport; z passes through.
    Vector3 screenToViewportPoint(Vector3 screenPoint) const;
    // This camera's part of the screen, in pixels.
    Rect pixelRect() const;
    float aspect() const;

    Matrix4x4 viewMatrix() const;
    Matrix4x4 projectionMatrix(float aspectRatio) const;

    // The first active, enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // The camera being rendered while a frame is built; otherwise main().
    static Camera* current();
    // Active, enabled cameras in draw order (by depth; equal depths keep scene order).
    static std::vector<Camera*> allCameras();

private:
    friend class RenderSystem;
    static void setRendering(Camera* camera);
};

} // namespace engine
