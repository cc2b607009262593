#pragma once

#include "platform/core/math/Matrix4x4.h"
#include "platform/desktop/GlShader.h"
#include "platform/desktop/PixelBox.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/ShadowSquare.h"

#include <vector>

namespace engine {

class GlMeshCache;
struct GlSceneLighting;

// The sun's shadow map for one camera: depths of the shadow-casting meshes seen
// from the sun, over a square of ground in front of the camera.
class GlShadowPass {
public:
    // mapSize: texels along each side of the square depth map.
    GlShadowPass(GlMeshCache& meshes, int mapSize);
    ~GlShadowPass();
    GlShadowPass(const GlShadowPass&) = delete;
    GlShadowPass& operator=(const GlShadowPass&) = delete;

    // Leaves the shadow map's framebuffer bound; the caller binds its own target again.
    void render(const CameraView& camera, const GlSceneLighting& lighting);
    GLuint depthTexture() const { return depth_; }
    // World to shadow-map texture coordinates and depth (0..1).
    const Matrix4x4& shadowMatrix() const { return shadowMatrix_; }
    // The square the map covers, for the last camera rendered.
    const ShadowSquare& square() const { return square_; }
    // Whether the last camera's casters may shade any of the item; elsewhere the map holds no shadow.
    bool fallsOn(const DrawItem& item) const;

private:
    std::vector<const DrawItem*> castersIn(const CameraView& camera) const;
    PixelBox texelsUnder(const DrawItem& item) const;
    PixelBox texelsUnder(const std::vector<const DrawItem*>& casters) const;
    void clearDepths(const PixelBox& drawn);

    GlMeshCache& meshes_;
    int mapSize_;
    GlShader shader_;
    GLuint framebuffer_ = 0, depth_ = 0;
    ShadowSquare square_;
    Matrix4x4 shadowMatrix_;
    PixelBox drawn_;  // the texels the last casters may have drawn into; all of the map at first
};

} // namespace engine
