#pragma once

#include "platform/core/math/Quaternion.h"
#include "platform/core/math/Vector3.h"

#include <array>

namespace engine {

// Column-major 4x4 matrix (m[column * 4 + row]), as OpenGL reads it.
struct Matrix4x4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& at(int row, int column) { return m[size_t(column * 4 + row)]; }
    float at(int row, int column) const { return m[size_t(column * 4 + row)]; }

    static Matrix4x4 identity() { return {}; }
    static Matrix4x4 translate(Vector3 t);
    static Matrix4x4 rotate(Quaternion q);
    static Matrix4x4 scale(Vector3 s);
    static Matrix4x4 trs(Vector3 t, Quaternion r, Vector3 s);
    // Left-handed view looking down +Z; clip space as OpenGL expects.
    static Matrix4x4 perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane);
    static Matrix4x4 orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane);

    Matrix4x4 inverse() const;
    Vector3 multiplyPoint(Vector3 p) const;   // with the perspective divide
    Vector3 multiplyPoint3x4(Vector3 p) const;
    Vector3 multiplyVector(Vector3 v) const;

    friend Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
};

} // namespace engine
