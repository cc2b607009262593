#pragma once

#include "platform/desktop/GlShader.h"
#include "platform/render/RenderFrame.h"

namespace engine {

struct GlSceneLighting;

// The sky behind a camera's scene: a gradient from the horizon colour up to
// the top colour, a darker band below the horizon, a glow around the sun, and
// the fog colour low on the horizon when the fog is on. Drawn after the opaque
// meshes, where the depth buffer is still clear.
class GlSkyPass {
public:
    GlSkyPass();
    ~GlSkyPass();
    GlSkyPass(const GlSkyPass&) = delete;
    GlSkyPass& operator=(const GlSkyPass&) = delete;

    void draw(const CameraView& camera, const GlSceneLighting& lighting);

private:
    GlShader shader_;
    GLuint vertexArray_ = 0;
};

} // namespace engine
