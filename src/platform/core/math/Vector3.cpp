/*
 * Holds the vector operations that need clamping, angles or rotation. Turning builds in layers:
 * rotateTowards() converts an angle limit into a fraction for slerp(), which rotates through a
 * Quaternion. Inputs too short to have a direction get a fallback of their own in each function.
 */
#include "platform/core/math/Vector3.h"

#include "platform/core/math/Mathf.h"
#include "platform/core/math/Quaternion.h"

namespace engine {

Vector3 Vector3::lerp(Vector3 a, Vector3 b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }

Vector3 Vector3::slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::clamp01(t);
    float lengthA = a.magnitude(), lengthB = b.magnitude();
    // A near-zero vector has no direction to turn, so the blend is a straight line.
    if (lengthA < 1e-6f || lengthB < 1e-6f) return lerp(a, b, t);
    Vector3 axis = cross(a, b);
    if (axis.sqrMagnitude() < 1e-12f) axis = std::fabs(a.x) < 0.9f ? cross(a, right()) : cross(a, up());
    Vector3 direction = Quaternion::angleAxis(angle(a, b) * t, axis) * (a / lengthA);
    // Length blends apart from direction: lengths 2 and 4 at t = 0.5 give 3.
    return direction * Mathf::lerpUnclamped(lengthA, lengthB, t);
}

Vector3 Vector3::moveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 delta = target - current;
    float distance = delta.magnitude();
    // Returning target itself prevents overshoot and lets callers test for arrival. The zero test
    // still matters when maxDistance is negative, where it prevents 0 / 0.
    if (distance <= maxDistance || distance == 0.f) return target;
    return current + delta / distance * maxDistance;
}

Vector3 Vector3::rotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude) {
    float lengthCurrent = current.magnitude(), lengthTarget = target.magnitude();
    float length = Mathf::moveTowards(lengthCurrent, lengthTarget, maxMagnitude);
    if (lengthCurrent < 1e-6f || lengthTarget < 1e-6f) return moveTowards(current, target, maxMagnitude);
    float between = angle(current, target) * Mathf::Deg2Rad;
    float turn = std::fmin(between, maxRadians);
    // Must come before the division below, which would otherwise divide by almost zero.
    if (between < 1e-6f) return target.normalized() * length;
    // The allowed share of the turn is slerp's t: 90 degrees apart with a limit of 0.5 radians
    // gives about 0.32.
    return slerp(current.normalized(), target.normalized(), turn / between).normalized() * length;
}

Vector3 Vector3::project(Vector3 v, Vector3 onNormal) {
    float sqr = onNormal.sqrMagnitude();
    if (sqr < Mathf::Epsilon) return zero();
    // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0) is
    // 6 / 4 times it, (3, 0, 0).
    return onNormal * (dot(v, onNormal) / sqr);
}

Vector3 Vector3::projectOnPlane(Vector3 v, Vector3 planeNormal) { return v - project(v, planeNormal); }

Vector3 Vector3::clampMagnitude(Vector3 v, float maxLength) {
    float sqr = v.sqrMagnitude();
    if (sqr <= maxLength * maxLength) return v;
    return v / std::sqrt(sqr) * maxLength;
}

float Vector3::angle(Vector3 from, Vector3 to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.f;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    return std::acos(Mathf::clamp(dot(from, to) / denominator, -1.f, 1.f)) * Mathf::Rad2Deg;
}

float Vector3::signedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float unsignedAngle = angle(from, to);
    return dot(axis, cross(from, to)) < 0.f ? -unsignedAngle : unsignedAngle;
}

} // namespace engine
