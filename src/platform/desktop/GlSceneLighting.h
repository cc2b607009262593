#pragma once

#include "platform/core/math/Color.h"
#include "platform/core/math/Vector3.h"
#include "platform/render/RenderFrame.h"

#include <array>

namespace engine {

class GlShader;

// The lights and fog of a frame as the shaders read them: one directional
// light (the sun), a few point lights and hemisphere ambient.
struct GlSceneLighting {
    static constexpr int maxPointLights = 4;

    Vector3 sunDirection{0.3f, -0.8f, 0.5f};  // where the sunlight travels
    Color sunColor = Color::black();
    int pointCount = 0;
    std::array<Vector3, maxPointLights> pointPositions{};
    std::array<Color, maxPointLights> pointColors{};
    std::array<float, maxPointLights> pointRanges{};
    RenderEnvironment environment;

    static GlSceneLighting of(const RenderFrame& frame);
    // Sets the fog uniforms of glslFog for a camera at eye.
    void applyFog(GlShader& shader, Vector3 eye) const;
};

} // namespace engine
