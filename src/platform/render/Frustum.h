#pragma once

#include "platform/core/math/Matrix4x4.h"
#include "platform/core/math/Vector3.h"

#include <array>

namespace engine {

// The six planes of a camera's view volume, to skip what it cannot see.
class Frustum {
public:
    // From a world-to-clip matrix (OpenGL clip space).
    explicit Frustum(const Matrix4x4& viewProjection);

    // False only when the sphere lies wholly outside one of the planes.
    bool overlapsSphere(Vector3 centre, float radius) const;

private:
    struct Plane {
        Vector3 normal;  // points inside
        float offset = 0.f;
    };
    std::array<Plane, 6> planes_;
};

} // namespace engine
