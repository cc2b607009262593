#pragma once

namespace engine {

// Exponential-squared distance fog, shared by the mesh and particle shaders: the share
// of a colour that shows through at a world position. It needs the squared distance only.
inline constexpr const char* glslFog = R"(
uniform vec3 uEye;
uniform float uFogDensity;  // 0 when the fog is off
// Linear in the position, so a vertex can work it out for its pixels to interpolate.
vec3 fogOffset(vec3 worldPosition) { return (worldPosition - uEye) * uFogDensity; }
float fogShareAt(vec3 offset) { return exp(-dot(offset, offset)); }
float fogShare(vec3 worldPosition) { return fogShareAt(fogOffset(worldPosition)); }
)";

} // namespace engine
