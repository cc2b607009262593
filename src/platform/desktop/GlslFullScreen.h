#pragma once

namespace engine {

// One triangle covering the screen, made from the vertex index alone: the corner in
// normalised device coordinates, for the sky.
inline constexpr const char* glslFullScreenTriangle = R"(
vec2 fullScreenCorner() {
    return vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID >> 1) * 4 - 1));
}
)";

} // namespace engine
