#pragma once

namespace engine {

// Exponential-squared distance fog, shared by the mesh and particle shaders. It needs
// the squared distance only, so no square root per pixel.
inline constexpr const char* glslFog = R"(
uniform vec3 uEye;
uniform vec3 uFogColor;
uniform float uFogDensity;  // 0 when the fog is off
vec3 applyFog(vec3 colour, vec3 worldPosition) {
    vec3 offset = (worldPosition - uEye) * uFogDensity;
    return mix(uFogColor, colour, exp(-dot(offset, offset)));
}
)";

} // namespace engine
