#pragma once

#include "platform/desktop/GlMeshCache.h"
#include "platform/desktop/GlMeshShaders.h"
#include "platform/render/RenderFrame.h"

#include <array>
#include <vector>

namespace engine {

class GlShadowPass;
class GlTextureCache;
struct GlSceneLighting;

// Draws one camera's meshes: the opaque ones from near to far, then (after
// whatever goes behind them, such as the sky) the transparent ones from far to
// near. Items past the draw distance are skipped.
class GlMeshPass {
public:
    GlMeshPass(GlMeshCache& meshes, GlTextureCache& textures);
    ~GlMeshPass();
    GlMeshPass(const GlMeshPass&) = delete;
    GlMeshPass& operator=(const GlMeshPass&) = delete;

    // With shadows, the sun is held back where the shadow map says it is blocked.
    void drawOpaque(const CameraView& camera, const GlSceneLighting& lighting, float drawDistance,
                    const GlShadowPass* shadows);
    void drawTransparent(const CameraView& camera, const GlSceneLighting& lighting, float drawDistance,
                         const GlShadowPass* shadows);
    // Draws of the last camera, opaque and transparent.
    int lastDrawCount() const { return drawCount_; }

private:
    struct Visible {
        const DrawItem* item;
        GlMeshCache::Buffers buffers;
        float distance;
    };
    // One camera's draws: which programs have its uniforms, and the one in use.
    struct Pass {
        const CameraView& camera;
        const GlSceneLighting& lighting;
        const GlShadowPass* shadows;
        std::array<bool, GlMeshShaders::combinations> prepared{};
        GlShader* current = nullptr;
    };

    void drawAll(Pass& pass, const std::vector<Visible>& visible);
    GlShader& programFor(Pass& pass, const DrawItem& item);
    static void applyLighting(GlShader& shader, const CameraView& camera, const GlSceneLighting& lighting);
    static void applyShadows(GlShader& shader, const GlShadowPass& shadows);
    std::vector<Visible> visibleItems(const CameraView& camera, float drawDistance, bool transparent);
    void drawItem(GlShader& shader, const Visible& visible);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    GlMeshShaders shaders_;
    GLuint trilinear_ = 0, bilinear_ = 0;  // samplers by the texture's filter mode
    int drawCount_ = 0;
};

} // namespace engine
