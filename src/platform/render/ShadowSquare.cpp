#include "platform/render/ShadowSquare.h"

#include "platform/core/math/Quaternion.h"
#include "platform/render/RenderFrame.h"

#include <cmath>

namespace engine {

ShadowSquare::ShadowSquare(const CameraView& camera, Vector3 sunDirection) {
    const Vector3 forward{camera.view.at(2, 0), camera.view.at(2, 1), camera.view.at(2, 2)};
    const Vector3 centre = camera.position + forward * (reach * 0.6f);
    const Vector3 eye = centre - sunDirection * (reach * 2.f);
    lightView_ = Matrix4x4::trs(eye, Quaternion::lookRotation(sunDirection), Vector3::one()).inverse();
    lightViewProjection_ = Matrix4x4::orthographic(-reach, reach, -reach, reach, 0.5f, reach * 4.f) * lightView_;
}

bool ShadowSquare::reaches(const DrawItem& item) const {
    // The shaders look the map up a little off each surface.
    constexpr float lookupOffset = 0.1f;
    const Vector3 p = lightView_.multiplyPoint3x4(item.centre);
    const float side = reach + item.radius + lookupOffset;
    return std::abs(p.x) < side && std::abs(p.y) < side;
}

} // namespace engine
