#pragma once

namespace engine {

// One triangle covering the screen, made from the vertex index alone: the corner in
// normalised device coordinates. Shared by the sky and the scene's upscale.
inline constexpr const char* glslFullScreenTriangle = R"(
vec2 fullScreenCorner() {
    return vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID >> 1) * 4 - 1));
}
)";

} // namespace engine
