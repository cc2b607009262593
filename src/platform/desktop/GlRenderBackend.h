#pragma once

#include "platform/desktop/GlMeshCache.h"
#include "platform/desktop/GlMeshPass.h"
#include "platform/desktop/GlParticlePass.h"
#include "platform/desktop/GlRenderTarget.h"
#include "platform/desktop/GlShadowPass.h"
#include "platform/desktop/GlSkyPass.h"
#include "platform/desktop/GlTextureCache.h"
#include "platform/desktop/GlUiPass.h"
#include "platform/desktop/ShaderCompilerPages.h"
#include "platform/desktop/ShownPicture.h"
#include "platform/render/RenderBackend.h"

namespace engine {

// What the graphics quality level changes on the desktop.
struct DesktopQuality {
    float resolutionScale = 1.f;  // of the window, for the 3D scene
    float drawDistance = 1.f;     // share of each camera's far plane
    int samples = 0;              // multisampling
    bool shadows = true;          // the sun casts shadows

    // From the level's place among the levels (lowest to highest) and its anti-aliasing.
    static DesktopQuality forLevel(int level, int levelCount, const QualityLevel& settings);
};

// The OpenGL 3.3 picture of a frame: each camera's sky, sun shadows, meshes and particles
// into an offscreen target at the quality's resolution, stretched onto the
// window, then the UI and Gui at full resolution. Needs a current context.
class GlRenderBackend : public RenderBackend {
public:
    GlRenderBackend();
    void drawFrame(const RenderFrame& frame) override;

    const DesktopQuality& quality() const { return quality_; }
    int lastMeshDraws() const { return meshDraws_; }
    // False when the last frame showed what the window already shows and drew nothing.
    bool drewLastFrame() const { return drewLastFrame_; }
    // The next frame is drawn even if it shows the same.
    void redrawNext() { shown_.forget(); }

private:
    void drawCamera(const CameraView& camera, const GlSceneLighting& lighting, const GroundExtent& ground,
                    Vector2 scale, const GlShadowPass* shadows);
    void endFrame();

    bool softwareGl_;  // first: the passes are sized by it
    GlTextureCache textures_;
    GlMeshCache meshes_;
    GlSkyPass sky_;
    GlShadowPass shadows_;
    GlMeshPass meshPass_;
    GlParticlePass particles_;
    GlUiPass ui_;
    GlRenderTarget target_;
    DesktopQuality quality_;
    int meshDraws_ = 0;
    ShownPicture shown_;
    bool drewLastFrame_ = false;
    ShaderCompilerPages compilerPages_;
};

} // namespace engine
