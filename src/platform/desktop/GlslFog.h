#pragma once

namespace engine {

// Exponential-squared distance fog, shared by the mesh and particle shaders.
inline constexpr const char* glslFog = R"(
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform float uFogDensity;  // 0 when the fog is off
vec3 applyFog(vec3 colour, vec3 worldPosition) {
    float distance = length(worldPosition - uEye) * uFogDensity;
    return mix(uFogColor, colour, exp(-distance * distance));
}
)";

} // namespace engine
