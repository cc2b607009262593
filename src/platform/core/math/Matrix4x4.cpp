/*
 * Builds transform and projection matrices, multiplies and inverts them, and applies them to
 * points and vectors. The builders start from the identity that a default Matrix4x4 holds and
 * overwrite the entries they need. Vectors are columns on the right, so in a * b the matrix b acts
 * first.
 */
#include "platform/core/math/Matrix4x4.h"

#include "platform/core/math/Mathf.h"

#include <cmath>

namespace engine {

Matrix4x4 Matrix4x4::translate(Vector3 t) {
    Matrix4x4 r;
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

// Expects a unit quaternion; another length would mix scaling or skew into the result. A 90 degree
// turn about y has y = w = 0.707, which makes the third column (1, 0, 0), so +Z turns to +X.
Matrix4x4 Matrix4x4::rotate(Quaternion q) {
    Matrix4x4 r;
    float x = q.x, y = q.y, z = q.z, w = q.w;
    r.at(0, 0) = 1.f - 2.f * (y * y + z * z);
    r.at(0, 1) = 2.f * (x * y - w * z);
    r.at(0, 2) = 2.f * (x * z + w * y);
    r.at(1, 0) = 2.f * (x * y + w * z);
    r.at(1, 1) = 1.f - 2.f * (x * x + z * z);
    r.at(1, 2) = 2.f * (y * z - w * x);
    r.at(2, 0) = 2.f * (x * z - w * y);
    r.at(2, 1) = 2.f * (y * z + w * x);
    r.at(2, 2) = 1.f - 2.f * (x * x + y * y);
    return r;
}

Matrix4x4 Matrix4x4::scale(Vector3 s) {
    Matrix4x4 r;
    r.at(0, 0) = s.x;
    r.at(1, 1) = s.y;
    r.at(2, 2) = s.z;
    return r;
}

Matrix4x4 Matrix4x4::trs(Vector3 t, Quaternion q, Vector3 s) {
    Matrix4x4 r = rotate(q);
    // Scaling the columns equals rotate(q) * scale(s) without a full product, so a point is scaled
    // first, then rotated.
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) *= s.x;
        r.at(row, 1) *= s.y;
        r.at(row, 2) *= s.z;
    }
    // Written after the scaling, so the translation is neither scaled nor rotated.
    r.at(0, 3) = t.x;
    r.at(1, 3) = t.y;
    r.at(2, 3) = t.z;
    return r;
}

// The planes must differ, and aspect and field of view must not be zero, or the divisions below
// break down.
Matrix4x4 Matrix4x4::perspective(float fovYDegrees, float aspect, float nearPlane, float farPlane) {
    Matrix4x4 r;
    // Cotangent of half the view angle: 90 degrees gives 1, and a narrower view gives more, which
    // magnifies the image.
    float f = 1.f / std::tan(fovYDegrees * Mathf::Deg2Rad * 0.5f);
    // Clears the identity's diagonal; a 1 left at (3, 3) would add to the w that is taken from z.
    r.m.fill(0.f);
    r.at(0, 0) = f / aspect;
    r.at(1, 1) = f;
    // View space looks down +Z, so +Z maps into the depth range.
    r.at(2, 2) = (farPlane + nearPlane) / (farPlane - nearPlane);
    // Together with the entry above, near lands on -1 and far on 1 after the divide. With near 1
    // and far 3 the entries are 2 and -3: z = 1 gives (2 - 3) / 1 = -1, and z = 3 gives (6 - 3) /
    // 3 = 1.
    r.at(2, 3) = -2.f * farPlane * nearPlane / (farPlane - nearPlane);
    // Copies view z into w, so the later divide shrinks things with distance.
    r.at(3, 2) = 1.f;
    return r;
}

Matrix4x4 Matrix4x4::orthographic(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    Matrix4x4 r;
    // Each axis maps its range onto -1..1. With left 0 and right 800 the scale is 1/400 and the
    // offset -1, so x = 800 lands on 1. Opposite sides must differ, as their distance is the
    // divisor. The bottom row stays that of the identity, so w stays 1 and size does not change
    // with distance.
    r.at(0, 0) = 2.f / (right - left);
    r.at(1, 1) = 2.f / (top - bottom);
    r.at(2, 2) = 2.f / (farPlane - nearPlane);
    r.at(0, 3) = -(right + left) / (right - left);
    r.at(1, 3) = -(top + bottom) / (top - bottom);
    r.at(2, 3) = -(farPlane + nearPlane) / (farPlane - nearPlane);
    return r;
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    // The sums go into a separate matrix, because each entry of a and b is read several times.
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            float sum = 0.f;
            for (int k = 0; k < 4; ++k) sum += a.at(row, k) * b.at(k, column);
            r.at(row, column) = sum;
        }
    return r;
}

Matrix4x4 Matrix4x4::inverse() const {
    // Cofactor expansion; fine for the handful of matrices a frame inverts.
    const auto& a = m;
    // Holds the adjugate, the transposed cofactors, in the same column-major order as m; it
    // becomes the inverse only after the division by det.
    std::array<float, 16> inv{};
    inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
             a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
    inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
             a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
    inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
             a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
    inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
              a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
    inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
             a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
    inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
             a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
    inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
             a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
    inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
              a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
    inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
             a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
    inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
             a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
    inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
              a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
    inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
              a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
    inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
             a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
    inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
             a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
    inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
              a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
    inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
              a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
    // The first column of the matrix times the first row of the adjugate gives the determinant,
    // reusing cofactors already computed.
    float det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
    Matrix4x4 r;
    // A matrix that flattens space has no inverse, so the identity is returned and callers get no
    // signal. The limit is absolute: a uniform scale of 1e-7 has determinant 1e-21 and already
    // counts as flat.
    if (std::fabs(det) < 1e-20f) return r;
    for (size_t i = 0; i < 16; ++i) r.m[i] = inv[i] / det;
    return r;
}

Vector3 Matrix4x4::multiplyPoint(Vector3 p) const {
    Vector3 r = multiplyPoint3x4(p);
    // For matrices whose bottom row is 0, 0, 0, 1 this is 1 and the divide changes nothing; it
    // matters for projections. At w = 0 the undivided point is returned.
    float w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    return w != 0.f ? r / w : r;
}

// Takes w as 1 and skips the bottom row, which is exact for products of trs matrices but not for a
// perspective matrix.
Vector3 Matrix4x4::multiplyPoint3x4(Vector3 p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
}

// Leaves out the translation column, since an offset between two points does not depend on where
// they are.
Vector3 Matrix4x4::multiplyVector(Vector3 v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

} // namespace engine
