/*
 * Gives the three-float value used for positions, directions and per-axis factors, with the simple
 * arithmetic inline and the longer operations declared for the source file. Operations take and
 * return copies; only the compound assignments and the mutable index operator change a vector in
 * place. Angles from angle() and signedAngle() are degrees, while rotateTowards() takes its limit
 * in radians.
 */
#pragma once

#include <cmath>

namespace engine {

// Left-handed: X right, Y up, Z forward.
struct Vector3 {
    float x = 0.f, y = 0.f, z = 0.f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    static constexpr Vector3 zero() { return {0.f, 0.f, 0.f}; }
    static constexpr Vector3 one() { return {1.f, 1.f, 1.f}; }
    static constexpr Vector3 up() { return {0.f, 1.f, 0.f}; }
    static constexpr Vector3 down() { return {0.f, -1.f, 0.f}; }
    static constexpr Vector3 right() { return {1.f, 0.f, 0.f}; }
    static constexpr Vector3 left() { return {-1.f, 0.f, 0.f}; }
    static constexpr Vector3 forward() { return {0.f, 0.f, 1.f}; }
    static constexpr Vector3 back() { return {0.f, 0.f, -1.f}; }

    // Enough for comparing lengths without a root, as long as the limit is squared too: operator==
    // uses 1e-10 for a distance of 1e-5.
    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Too short to have a direction: zero.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
    }
    // Index 0 is x and 1 is y; every other value gives z, with no range check.
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    Vector3& operator+=(Vector3 b) { return *this = *this + b; }
    Vector3& operator-=(Vector3 b) { return *this = *this - b; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Equal when closer than the engine's vector tolerance.
    friend bool operator==(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() < 1e-10f; }

    static float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Perpendicular to both inputs, and zero when they are parallel. Order matters: cross(up(),
    // forward()) is right(), and swapping the two gives left().
    static Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    // Holds t to 0 to 1, so the result stays between a and b.
    static Vector3 lerp(Vector3 a, Vector3 b, float t);
    // A t outside 0 to 1 runs past the ends: from 0 to 10 at 1.5 gives 15 on that axis.
    static Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 slerp(Vector3 a, Vector3 b, float t);
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDistance);
    // Turns by at most maxRadians and changes length by at most maxMagnitude, two separate limits
    // in one call.
    static Vector3 rotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude);
    static Vector3 project(Vector3 v, Vector3 onNormal);
    static Vector3 projectOnPlane(Vector3 v, Vector3 planeNormal);
    static Vector3 clampMagnitude(Vector3 v, float maxLength);
    // Needs a unit normal, since nothing here divides by its length. (1, -1, 0) against up() has
    // dot -1, so twice up() is added, giving (1, 1, 0).
    static Vector3 reflect(Vector3 direction, Vector3 normal) { return direction - 2.f * dot(normal, direction) * normal; }
    // Unsigned angle in degrees, 0 to 180.
    static float angle(Vector3 from, Vector3 to);
    // Angle in degrees, signed by the turn's sense around axis.
    static float signedAngle(Vector3 from, Vector3 to, Vector3 axis);
    // Works per axis, so the result can mix components of both inputs. When one component is NaN,
    // fmin and fmax take the other.
    static Vector3 min(Vector3 a, Vector3 b) { return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)}; }
    static Vector3 max(Vector3 a, Vector3 b) { return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)}; }
};

} // namespace engine
