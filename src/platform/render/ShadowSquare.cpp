/*
 * Places the sun's orthographic view ahead of a camera and tells which items matter to its shadow
 * map and where they land on it. The constructor works out the light matrices and the box once;
 * reaches() and footprint() only read them, so an instance fits one camera pose and one sun
 * direction.
 */
#include "platform/render/ShadowSquare.h"

#include "platform/core/math/Quaternion.h"
#include "platform/render/RenderFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float nearPlane = 0.5f, farPlane = ShadowSquare::reach * 4.f;
} // namespace

ShadowSquare::ShadowSquare(const CameraView& camera, Vector3 sunDirection) {
    // Row 2 of the view rotation is the camera's forward axis in world space.
    const Vector3 forward{camera.view.at(2, 0), camera.view.at(2, 1), camera.view.at(2, 2)};
    const Vector3 centre = camera.position + forward * (reach * 0.6f);
    // Backing off 140 m puts the centre halfway to farPlane (280 m), which leaves depth for
    // casters on the sun's side.
    const Vector3 eye = centre - sunDirection * (reach * 2.f);
    const Matrix4x4 sunPlace = Matrix4x4::trs(eye, Quaternion::lookRotation(sunDirection), Vector3::one());
    lightView_ = sunPlace.inverse();
    lightViewProjection_ = Matrix4x4::orthographic(-reach, reach, -reach, reach, nearPlane, farPlane) * lightView_;
    Vector3 lo = sunPlace.multiplyPoint3x4({-reach, -reach, nearPlane}), hi = lo;
    for (float x : {-reach, reach})
        for (float y : {-reach, reach})
            for (float z : {nearPlane, farPlane}) {
                const Vector3 corner = sunPlace.multiplyPoint3x4({x, y, z});
                lo = Vector3::min(lo, corner), hi = Vector3::max(hi, corner);
            }
    box_ = Bounds::fromMinMax(lo, hi);
}

bool ShadowSquare::reaches(const DrawItem& item) const {
    // The shaders look the map up a little off each surface.
    constexpr float lookupOffset = 0.1f;
    const Vector3 p = lightView_.multiplyPoint3x4(item.centre);
    // A sphere of radius 5 is dropped once its centre is 75.1 m or more off to one side.
    const float side = reach + item.radius + lookupOffset;
    if (std::abs(p.x) >= side || std::abs(p.y) >= side) return false;
    for (int axis = 0; axis < 3; ++axis)
        if (std::abs(item.centre[axis] - box_.center[axis]) >= box_.extents[axis] + item.extents[axis] + lookupOffset)
            return false;
    return true;
}

Rect ShadowSquare::footprint(const DrawItem& item) const {
    const Vector3 p = lightView_.multiplyPoint3x4(item.centre);
    // The narrower of the item's sphere and its box as the sun sees them: a flat apron's box is far tighter.
    float half[2];
    for (int axis = 0; axis < 2; ++axis) {
        float box = 0.f;
        // The absolute row entries add up how far each world half-extent stretches along this
        // light axis.
        for (int column = 0; column < 3; ++column) box += std::abs(lightView_.at(axis, column)) * item.extents[column];
        half[axis] = std::min(item.radius, box);
    }
    const float side = 2.f * reach;
    // An item at the centre with half sizes of 7 gives {0.45, 0.45, 0.1, 0.1}.
    return {(p.x - half[0] + reach) / side, (p.y - half[1] + reach) / side, 2.f * half[0] / side,
            2.f * half[1] / side};
}

} // namespace engine
