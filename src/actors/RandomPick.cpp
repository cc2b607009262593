#include "actors/RandomPick.h"

#include "platform/core/math/Mathf.h"

#include <cmath>

using namespace engine;

// An empty square (half-width 0) leaves the spot on the spawner itself.
int randomSquareOffset(int halfWidth) { return halfWidth <= 0 ? 0 : Random::range(-halfWidth, halfWidth - 1); }

// Shoemake's method: three uniform numbers give a uniform unit quaternion.
Quaternion randomOrientation() {
    const float u = Random::value();
    const float a = 2.f * Mathf::PI * Random::value();
    const float b = 2.f * Mathf::PI * Random::value();
    const float s = std::sqrt(1.f - u);
    const float t = std::sqrt(u);
    return Quaternion::normalize({s * std::sin(a), s * std::cos(a), t * std::sin(b), t * std::cos(b)});
}
