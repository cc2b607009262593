#pragma once

#include "platform/desktop/GlShader.h"
#include "platform/render/RenderFrame.h"

#include <vector>

namespace engine {

class GlMeshCache;
class GlShadowPass;
class GlTextureCache;
struct GlSceneLighting;

// Draws one camera's meshes: opaque ones first, then the transparent ones from
// far to near. Items past the draw distance are skipped.
class GlMeshPass {
public:
    GlMeshPass(GlMeshCache& meshes, GlTextureCache& textures);
    ~GlMeshPass();
    GlMeshPass(const GlMeshPass&) = delete;
    GlMeshPass& operator=(const GlMeshPass&) = delete;

    // With shadows, the sun is held back where the shadow map says it is blocked.
    void draw(const CameraView& camera, const GlSceneLighting& lighting, float drawDistance,
              const GlShadowPass* shadows);
    int lastDrawCount() const { return drawCount_; }

private:
    struct Visible {
        const DrawItem* item;
        GLuint vertexArray;
        GLsizei indexCount;
        float distance;
    };

    void applyLighting(const CameraView& camera, const GlSceneLighting& lighting);
    void applyShadows(const GlShadowPass* shadows);
    std::vector<Visible> visibleItems(const CameraView& camera, float drawDistance, bool transparent);
    void drawItem(const Visible& visible);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    GlShader shader_;
    GLuint sampler_ = 0;
    int drawCount_ = 0;
};

} // namespace engine
