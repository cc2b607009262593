/*
 * Draws the depths of a camera's shadow casters, seen from the sun, into a square depth texture
 * that later shaders compare against. render() fits the square to the camera, picks the casters
 * that reach it, clears the texels that need it and draws. The matrix, the square and the box of
 * drawn texels stay until the next render(), and fallsOn() answers from them, so it speaks for the
 * last camera rendered.
 */
#include "platform/desktop/GlShadowPass.h"

#include "platform/desktop/GlMeshCache.h"
#include "platform/desktop/GlSceneLighting.h"
#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uWorld;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uWorld * vec4(aPosition, 1.0); }
)";

// The depth test writes the depth by itself, and there is no colour to work out.
const char* fragmentSource = R"(#version 330 core
void main() {}
)";

// The smallest box holding both; an empty box adds nothing.
PixelBox enclosing(const PixelBox& a, const PixelBox& b) {
    if (a.area() == 0) return b;
    if (b.area() == 0) return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Clip space (-1..1) to texture space (0..1).
Matrix4x4 toTextureSpace() {
    // Halving and then adding a half in the last column maps -1 to 0, 0 to 0.5 and 1 to 1, for
    // depth as well as for x and y.
    Matrix4x4 bias = Matrix4x4::scale({0.5f, 0.5f, 0.5f});
    bias.at(0, 3) = bias.at(1, 3) = bias.at(2, 3) = 0.5f;
    return bias;
}
} // namespace

// The new texture's contents are undefined, so drawn_ starts as the whole map and the first clear
// reaches every texel.
GlShadowPass::GlShadowPass(GlMeshCache& meshes, int mapSize)
    : meshes_(meshes), mapSize_(mapSize), shader_("shadow", vertexSource, fragmentSource),
      drawn_{0, 0, mapSize, mapSize} {
    glGenTextures(1, &depth_);
    glBindTexture(GL_TEXTURE_2D, depth_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, mapSize_, mapSize_, 0, GL_DEPTH_COMPONENT, GL_FLOAT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    // Outside the map nothing is in shadow.
    const float border[4] = {1.f, 1.f, 1.f, 1.f};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, border);
    // Lookups compare instead of returning a depth: a point no farther from the sun than the
    // stored depth counts as lit. With linear filtering the results of neighbouring texels can be
    // blended, which softens the edge.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
    // There is no colour attachment, and the framebuffer would be incomplete if it still named one
    // to draw or read.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) throw std::runtime_error("shadow framebuffer incomplete");
}

GlShadowPass::~GlShadowPass() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteTextures(1, &depth_);
}

void GlShadowPass::render(const CameraView& camera, const GlSceneLighting& lighting) {
    // The square comes first: choosing the casters and finding their texels both measure against
    // it.
    square_ = ShadowSquare(camera, lighting.sunDirection);
    shadowMatrix_ = toTextureSpace() * square_.lightViewProjection();
    const std::vector<const DrawItem*> casters = castersIn(camera);

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, mapSize_, mapSize_);
    glDisable(GL_SCISSOR_TEST);
    // glClear leaves depths alone while depth writes are off.
    glDepthMask(GL_TRUE);
    clearDepths(texelsUnder(casters));
    glEnable(GL_DEPTH_TEST);
    // Both sides of a surface cast, so open or single-sided meshes block the sun from either side.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Pushing depths back keeps lit faces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The first number scales with the face's slope towards the sun, the second is a constant in
    // the smallest depth steps.
    glPolygonOffset(2.f, 4.f);
    shader_.use();
    glUniformMatrix4fv(shader_.uniform("uLightViewProjection"), 1, GL_FALSE, square_.lightViewProjection().m.data());
    for (const DrawItem* item : casters) {
        const GlMeshCache::Buffers buffers = meshes_.get(*item->mesh);
        if (buffers.indexCount == 0) continue;
        glUniformMatrix4fv(shader_.uniform("uWorld"), 1, GL_FALSE, item->world.m.data());
        buffers.draw();
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

std::vector<const DrawItem*> GlShadowPass::castersIn(const CameraView& camera) const {
    std::vector<const DrawItem*> casters;
    // render() follows item->mesh without a check, so items lacking a mesh must be dropped here.
    // Transparent materials cast nothing.
    for (const DrawItem& item : camera.shadowCasters)
        if (item.castShadows && item.mesh && item.material && !item.material->transparent && square_.reaches(item))
            casters.push_back(&item);
    return casters;
}

// The item's texels, a texel wider all round: the rasteriser rounds, and each lookup
// filters the four texels nearest it.
PixelBox GlShadowPass::texelsUnder(const DrawItem& item) const {
    const Rect print = square_.footprint(item);
    const auto size = float(mapSize_);
    // The box is half-open and kept within the map. On a map of 1024 texels, a print from 0.25 to
    // 0.35 covers 256 to 358.4, which becomes 255 to 360.
    return {std::max(0, int(std::floor(print.x * size)) - 1), std::max(0, int(std::floor(print.y * size)) - 1),
            std::min(mapSize_, int(std::ceil(print.xMax() * size)) + 1),
            std::min(mapSize_, int(std::ceil(print.yMax() * size)) + 1)};
}

PixelBox GlShadowPass::texelsUnder(const std::vector<const DrawItem*>& casters) const {
    PixelBox box;
    for (const DrawItem* item : casters) box = enclosing(box, texelsUnder(*item));
    return box;
}

// The rest of the map stays cleared to the far depth, where every lookup finds full sun.
bool GlShadowPass::fallsOn(const DrawItem& item) const {
    if (!square_.reaches(item)) return false;
    const PixelBox texels = texelsUnder(item);
    // Boxes that only touch do not overlap: 10..20 and 20..30 share no texel.
    return texels.x0 < drawn_.x1 && drawn_.x0 < texels.x1 && texels.y0 < drawn_.y1 && drawn_.y0 < texels.y1;
}

// Only texels written since the last clear hold depths: a software rasteriser clearing
// all of the map again pays for every texel, and the first shadow lookup waits for it.
void GlShadowPass::clearDepths(const PixelBox& drawn) {
    // If the last casters covered x 0..100 and these cover 50..150, x 0..150 is cleared and drawn_
    // becomes 50..150. Texels outside drawn_ so hold the far depth.
    const PixelBox stale = enclosing(drawn_, drawn);
    drawn_ = drawn;
    if (stale.area() == 0) return;
    glEnable(GL_SCISSOR_TEST);
    glScissor(stale.x0, stale.y0, stale.x1 - stale.x0, stale.y1 - stale.y0);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace engine
