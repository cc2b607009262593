#include "content/Terrain.h"

#include "content/WorldLayout.h"
#include "platform/core/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace {

// Distance from the point to the line joining the two airfields, clamped to the segment.
float distanceFromValleyAxis(float x, float z) {
    engine::Vector3 a = WorldLayout::homeField.centre, b = WorldLayout::ridgeField.centre;
    float abx = b.x - a.x, abz = b.z - a.z;
    float t = std::clamp(((x - a.x) * abx + (z - a.z) * abz) / (abx * abx + abz * abz), 0.f, 1.f);
    float dx = x - (a.x + abx * t), dz = z - (a.z + abz * t);
    return std::sqrt(dx * dx + dz * dz);
}

// 0 below edge0, 1 above edge1, smooth between.
float ramp(float edge0, float edge1, float value) {
    return engine::Mathf::smoothStep(0.f, 1.f, engine::Mathf::inverseLerp(edge0, edge1, value));
}

float rolling(float x, float z) {
    return 6.f * std::sin(x * 0.004f) * std::cos(z * 0.0035f) + 3.f * std::sin((x + z) * 0.011f);
}

// |value| with its point rounded off over about softness, still 0 at 0 and 1 at ±1.
float roundedAbs(float value, float softness) {
    auto rounded = [softness](float v) { return std::sqrt(v * v + softness * softness) - softness; };
    return rounded(value) / rounded(1.f);
}

float hills(float x, float z) {
    // A sharp fold between two ridges would get an upright normal from its two slopes
    // and show as a bright streak down the hillside.
    float ridges = roundedAbs(std::sin(x * 0.0021f + 1.3f) * std::cos(z * 0.0017f), 0.6f);
    return 180.f + 320.f * ridges + 60.f * std::sin(x * 0.007f) * std::sin(z * 0.006f);
}

} // namespace

namespace Terrain {

float heightAt(float x, float z) {
    float distance = distanceFromValleyAxis(x, z);
    // Airfields and their approaches stay perfectly flat.
    float field = ramp(400.f, 900.f, distance);
    float slope = ramp(WorldLayout::valleyRadius * 0.6f, WorldLayout::valleyRadius, distance);
    return field * rolling(x, z) * (1.f - slope) + slope * hills(x, z);
}

} // namespace Terrain
