#pragma once

#include "platform/core/math/Vector2.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine {

// Points on the screen, in normalised device coordinates, streamed to the driver each time
// they are drawn; a vertex shader reads them as attribute 0. Needs a current context.
class GlScreenPoints {
public:
    GlScreenPoints();
    ~GlScreenPoints();
    GlScreenPoints(const GlScreenPoints&) = delete;
    GlScreenPoints& operator=(const GlScreenPoints&) = delete;

    // Draws the points as the primitives of `mode`, with the current program and state.
    void draw(GLenum mode, const std::vector<Vector2>& points);

private:
    GLuint vertexArray_ = 0, buffer_ = 0;
};

} // namespace engine
