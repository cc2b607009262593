#pragma once

namespace engine {

// Exponential-squared distance fog, shared by the mesh and particle shaders: the share
// of a colour that shows through at a world position. It needs the squared distance only.
inline constexpr const char* glslFog = R"(
uniform vec3 uEye;
uniform float uFogDensity;  // 0 when the fog is off
float fogShare(vec3 worldPosition) {
    vec3 offset = (worldPosition - uEye) * uFogDensity;
    return exp(-dot(offset, offset));
}
)";

} // namespace engine
