#pragma once

#include "platform/core/math/Matrix4x4.h"
#include "platform/desktop/GlShader.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/ShadowSquare.h"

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

private:
    GlMeshCache& meshes_;
    int mapSize_;
    GlShader shader_;
    GLuint framebuffer_ = 0, depth_ = 0;
    ShadowSquare square_;
    Matrix4x4 shadowMatrix_;
};

} // namespace engine
