/*
 * Extracts six inward-facing planes from a clip matrix and tests spheres against them.
 */
#include "platform/render/Frustum.h"

namespace engine {

// Each plane is the clip matrix's last row plus or minus one of the others.
Frustum::Frustum(const Matrix4x4& m) {
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            // Clip space keeps -w <= x <= w, so w + x and w - x must both be at least 0.
            const float sign = side == 0 ? 1.f : -1.f;
            Vector3 normal{m.at(3, 0) + sign * m.at(axis, 0), m.at(3, 1) + sign * m.at(axis, 1),
                           m.at(3, 2) + sign * m.at(axis, 2)};
            float offset = m.at(3, 3) + sign * m.at(axis, 3);
            const float length = normal.magnitude();
            // Unit normals make the plane equation a true distance, comparable with a radius.
            if (length > 0.f) normal = normal * (1.f / length), offset /= length;
            planes_[size_t(axis * 2 + side)] = {normal, offset};
        }
}

bool Frustum::overlapsSphere(Vector3 centre, float radius) const {
    for (const Plane& plane : planes_)
        if (Vector3::dot(plane.normal, centre) + plane.offset < -radius) return false;
    // A sphere near a corner can pass while still being outside.
    return true;
}

} // namespace engine
