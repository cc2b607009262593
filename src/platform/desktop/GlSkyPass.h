#pragma once

#include "platform/desktop/GlScreenPoints.h"
#include "platform/desktop/GlShader.h"
#include "platform/render/RenderFrame.h"

namespace engine {

struct GlSceneLighting;

// The sky behind a camera's scene: a gradient from the horizon colour up to
// the top colour, a darker band below the horizon, a glow around the sun, and
// the fog colour low on the horizon when the fog is on. Drawn after the opaque
// meshes, where the depth buffer is still clear, and only where the ground can leave
// it showing.
class GlSkyPass {
public:
    GlSkyPass();

    void draw(const CameraView& camera, const GlSceneLighting& lighting, const GroundExtent& ground,
              float drawDistance);

private:
    GlShader shader_;
    GlScreenPoints area_;  // the part of the screen drawn
};

} // namespace engine
