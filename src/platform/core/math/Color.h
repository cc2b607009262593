/*
 * Provides an RGBA colour of four floats with named constants, blending and channel-wise
 * multiplication.
 */
#pragma once

#include "platform/core/math/Mathf.h"

namespace engine {

// Defaults to opaque white. Channels are stored as given, with no clamping to 0..1.
struct Color {
    float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}
    // From 0..255 channels, as artists write colours.
    static constexpr Color rgb8(int r, int g, int b, int a = 255) {
        // For example, rgb8(255, 51, 0) gives (1, 0.2, 0, 1).
        return {float(r) / 255.f, float(g) / 255.f, float(b) / 255.f, float(a) / 255.f};
    }

    static constexpr Color white() { return {1.f, 1.f, 1.f, 1.f}; }
    static constexpr Color black() { return {0.f, 0.f, 0.f, 1.f}; }
    static constexpr Color clear() { return {0.f, 0.f, 0.f, 0.f}; }
    static constexpr Color red() { return {1.f, 0.f, 0.f, 1.f}; }
    static constexpr Color green() { return {0.f, 1.f, 0.f, 1.f}; }
    static constexpr Color blue() { return {0.f, 0.f, 1.f, 1.f}; }
    static constexpr Color yellow() { return {1.f, 0.92f, 0.016f, 1.f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.f}; }

    // The parameters are not called a and b: those are the alpha and blue fields.
    static Color lerp(Color from, Color to, float t) {
        // Clamping keeps the result between the two colours; alpha is blended like the other
        // channels.
        t = Mathf::clamp01(t);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }
    // Works as a tint: white leaves the other colour unchanged, and alpha is multiplied too.
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    // Compares exactly, so colours reached by different arithmetic may differ by rounding.
    friend bool operator==(Color x, Color y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
};

} // namespace engine
