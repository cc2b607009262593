/*
 * Builds rotations from axes, Euler angles and directions, blends between them and converts them
 * back to angles. The quaternions are kept at unit length, which the blending, angle and vector
 * formulas rely on. A product applies its right factor first. Inputs without a direction, such as
 * a zero axis, lead to the identity instead of a division by zero.
 */
#include "platform/core/math/Quaternion.h"

#include "platform/core/math/Mathf.h"

#include <cmath>

namespace engine {

namespace {

float normalizeDegrees(float degrees) {
    // fmod keeps the sign, so -90 stays -90 here and becomes 270 below.
    float wrapped = std::fmod(degrees, 360.f);
    if (wrapped < 0.f) wrapped += 360.f;
    // A tiny negative angle plus 360 can round to exactly 360, which has to read as 0.
    return wrapped >= 360.f ? 0.f : wrapped;
}

// Orthonormal basis (columns right, up, forward) to quaternion.
Quaternion fromBasis(Vector3 right, Vector3 up, Vector3 forward) {
    float m00 = right.x, m01 = up.x, m02 = forward.x;
    float m10 = right.y, m11 = up.y, m12 = forward.y;
    float m20 = right.z, m21 = up.z, m22 = forward.z;
    // The branches pick a component that is large enough to divide by; s is four times that
    // component. A half turn about x has trace -1 and m00 = 1, so the second branch runs with s =
    // 4 and x = 1.
    float trace = m00 + m11 + m22;
    Quaternion q;
    if (trace > 0.f) {
        float s = std::sqrt(trace + 1.f) * 2.f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::normalize(q);
}

} // namespace

Quaternion Quaternion::angleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0.f) return identity();
    // Quaternions carry the half angle: 90 degrees about (0, 1, 0) gives y = w = 0.707.
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::euler(float xDegrees, float yDegrees, float zDegrees) {
    // The roll about z acts first, then pitch about x, then yaw about y; eulerAngles undoes this
    // same order, so the two must change together.
    return angleAxis(yDegrees, Vector3::up()) * angleAxis(xDegrees, Vector3::right()) *
           angleAxis(zDegrees, Vector3::forward());
}

Quaternion Quaternion::lookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.f) return identity();
    Vector3 r = Vector3::cross(up, f);
    // With up parallel to forward no right axis can be derived, so the shortest turn to forward is
    // used instead.
    if (r.sqrMagnitude() < 1e-12f) return fromToRotation(Vector3::forward(), f);
    r = r.normalized();
    // The second cross product rebuilds an up at right angles to both, so the up passed in need
    // only be a hint.
    return fromBasis(r, Vector3::cross(f, r), f);
}

Quaternion Quaternion::fromToRotation(Vector3 from, Vector3 to) {
    Vector3 a = from.normalized(), b = to.normalized();
    if (a.sqrMagnitude() == 0.f || b.sqrMagnitude() == 0.f) return identity();
    float d = Vector3::dot(a, b);
    // Opposite directions have no unique turn axis and would leave a near-zero quaternion below. A
    // half turn about a perpendicular axis serves; the second try covers a direction along right.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::cross(Vector3::right(), a);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::cross(Vector3::up(), a);
        return angleAxis(180.f, axis);
    }
    Vector3 c = Vector3::cross(a, b);
    // The cross product has length sin and 1 + d is 1 + cos, which normalises to the half-angle
    // form. At 90 degrees both are 1, giving 0.707 each.
    return normalize({c.x, c.y, c.z, 1.f + d});
}

float Quaternion::angle(Quaternion a, Quaternion b) {
    // q and -q are the same rotation, hence the absolute value. Rounding could push the dot
    // product above 1, where acos gives NaN.
    float d = std::fmin(std::fabs(dot(a, b)), 1.f);
    return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * Mathf::Rad2Deg;
}

Quaternion Quaternion::lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::clamp01(t);
    // Take the short way round.
    float s = dot(a, b) < 0.f ? -1.f : 1.f;
    return normalize({a.x + (s * b.x - a.x) * t, a.y + (s * b.y - a.y) * t, a.z + (s * b.z - a.z) * t,
                      a.w + (s * b.w - a.w) * t});
}

Quaternion Quaternion::slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::clamp01(t);
    float cosTheta = dot(a, b);
    if (cosTheta < 0.f) {
        // Negating b keeps its rotation but puts it on the nearer side, so the blend takes the
        // shorter arc.
        b = {-b.x, -b.y, -b.z, -b.w};
        cosTheta = -cosTheta;
    }
    // For nearly equal rotations sinTheta approaches zero, and a straight blend is close enough.
    if (cosTheta > 0.9995f) return lerp(a, b, t);
    float theta = std::acos(cosTheta);
    float sinTheta = std::sin(theta);
    float wa = std::sin((1.f - t) * theta) / sinTheta, wb = std::sin(t * theta) / sinTheta;
    return normalize({a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb});
}

Quaternion Quaternion::rotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float between = angle(from, to);
    // Avoids dividing by a zero angle below.
    if (between == 0.f) return to;
    // With 90 degrees between and a limit of 30, t is 1/3; once the limit covers the gap, t stops
    // at 1.
    return slerp(from, to, std::fmin(1.f, maxDegrees / between));
}

Vector3 Quaternion::eulerAngles() const {
    // Rows of the rotation matrix that the Y·X·Z order produces.
    float m02 = 2.f * (x * z + w * y), m12 = 2.f * (y * z - w * x), m22 = 1.f - 2.f * (x * x + y * y);
    float m10 = 2.f * (x * y + w * z), m11 = 1.f - 2.f * (x * x + z * z);
    float m00 = 1.f - 2.f * (y * y + z * z), m20 = 2.f * (x * z - w * y);
    // In this order m12 is -sin(pitch). Rounding may carry it just past 1, outside the domain of
    // asin.
    float sinX = Mathf::clamp(-m12, -1.f, 1.f);
    float ex = std::asin(sinX), ey, ez;
    if (std::fabs(sinX) > 0.9999f) {
        // Looking straight up or down: yaw and roll share one axis, keep it all in yaw.
        ey = std::atan2(-m20, m00);
        ez = 0.f;
    } else {
        // Both arguments carry the same cos(pitch) factor, which atan2 cancels; it is not negative
        // because asin stays within a quarter turn.
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    }
    return {normalizeDegrees(ex * Mathf::Rad2Deg), normalizeDegrees(ey * Mathf::Rad2Deg),
            normalizeDegrees(ez * Mathf::Rad2Deg)};
}

Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    // Gives the same result as q * v * inverse(q) with two cross products, for a unit q. Turning
    // (0, 0, 1) by 90 degrees about y makes t = (1.414, 0, 0), and the sum is (0, 0, 1) + (1, 0,
    // 0) + (0, 0, -1) = (1, 0, 0).
    Vector3 t = 2.f * Vector3::cross(u, v);
    return v + q.w * t + Vector3::cross(u, t);
}

} // namespace engine
