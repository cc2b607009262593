/*
 * Gathers scalar helpers for clamping, interpolation, wrapping and angles in degrees. The angle
 * helpers rest on deltaAngle, and that on repeat, which is how they take the short way across 0
 * and 360.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
// The smallest normal float, not the gap between 1 and the next float.
inline constexpr float Epsilon = 1.17549435e-38f;

inline float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float clamp01(float v) { return clamp(v, 0.f, 1.f); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works for a falling range: from 10 to 0, the value 2.5 gives 0.75. An empty range gives 0
// instead of dividing by zero.
inline float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.f; }
// Zero counts as positive, so a sign is never 0.
inline float sign(float v) { return v >= 0.f ? 1.f : -1.f; }
inline bool approximately(float a, float b) {
    // The tolerance grows with the larger value; the Epsilon term only matters close to zero, so a
    // small number such as 0.001 does not match 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.f);
}
inline float moveTowards(float current, float target, float maxDelta) {
    // The last step lands exactly on target instead of passing it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + sign(target - current) * maxDelta;
}
// Wraps into [0, length).
inline float repeat(float t, float length) { return clamp(t - std::floor(t / length) * length, 0.f, length); }
inline float pingPong(float t, float length) {
    // Folds a sawtooth of twice the length: with length 5, t = 7 gives 5 - |7 - 5| = 3.
    t = repeat(t, length * 2.f);
    return length - std::fabs(t - length);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float deltaAngle(float current, float target) {
    // From 350 to 10 the raw -340 wraps to 20; from 10 to 350 the 340 becomes -20.
    float delta = repeat(target - current, 360.f);
    return delta > 180.f ? delta - 360.f : delta;
}
// The result is not wrapped: halfway from 350 to 10 is 360.
inline float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
inline float moveTowardsAngle(float current, float target, float maxDelta) {
    float delta = deltaAngle(current, target);
    // Within reach it returns target as given, so 350 towards 10 yields 355 for a step of 5 but 10
    // for a step of 30.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return moveTowards(current, current + delta, maxDelta);
}
inline float smoothStep(float from, float to, float t) {
    t = clamp01(t);
    // 3t² - 2t³ has zero slope at both ends; t = 0.25 gives 0.156.
    t = -2.f * t * t * t + 3.f * t * t;
    return to * t + from * (1.f - t);
}
// Critically damped spring towards target; velocity is carried by the caller.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = INFINITY);

} // namespace engine::Mathf
