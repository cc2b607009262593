#pragma once

#include "platform/core/math/Matrix4x4.h"

namespace engine {

// How far from the eye a camera's meshes are drawn: the far plane of its projection (made
// by Matrix4x4::perspective) times the quality's share of it.
inline float drawLimit(const Matrix4x4& projection, float drawDistance) {
    const float a = projection.at(2, 2), b = projection.at(2, 3);
    return (a != 1.f ? b / (1.f - a) : 1e9f) * drawDistance;
}

} // namespace engine
