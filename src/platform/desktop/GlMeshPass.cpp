/*
 * Draws a camera's meshes in two calls: opaque ones near to far with depth writes, then
 * transparent ones far to near with blending. Both gather items by distance, sort them and hand
 * them to one loop that picks a shader program per item and draws it. A Pass lives for one such
 * call and remembers which programs already hold the camera's uniforms. The opaque call must come
 * first for each camera, because it restarts the draw count that both calls add to.
 */
#include "platform/desktop/GlMeshPass.h"

#include "platform/desktop/DrawLimit.h"
#include "platform/desktop/GlMeshCache.h"
#include "platform/desktop/GlSampler.h"
#include "platform/desktop/GlSceneLighting.h"
#include "platform/desktop/GlShadowPass.h"
#include "platform/desktop/GlTextureCache.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Texture.h"

#include <algorithm>

namespace engine {

namespace {
// Expands the upper left 3x3 part along its first row, leaving translation out. The sign tells
// whether the transform mirrors: scaling by (-1, 1, 1) gives -1, while (-1, -1, 1) gives 1 and is
// only a rotation.
float determinant3(const Matrix4x4& m) {
    return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(2, 1) * m.at(1, 2)) -
           m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(2, 0) * m.at(1, 2)) +
           m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(2, 0) * m.at(1, 1));
}

} // namespace

// The samplers differ only between mip levels: the trilinear one blends two levels, the bilinear
// one reads the nearest.
GlMeshPass::GlMeshPass(GlMeshCache& meshes, GlTextureCache& textures)
    : meshes_(meshes), textures_(textures), trilinear_(makeSampler(GL_REPEAT, GL_LINEAR_MIPMAP_LINEAR)),
      bilinear_(makeSampler(GL_REPEAT, GL_LINEAR_MIPMAP_NEAREST)) {}

GlMeshPass::~GlMeshPass() {
    glDeleteSamplers(1, &trilinear_);
    glDeleteSamplers(1, &bilinear_);
}

void GlMeshPass::drawOpaque(const CameraView& camera, const GlSceneLighting& lighting, float drawDistance,
                            const GlShadowPass* shadows) {
    drawCount_ = 0;
    std::vector<Visible> opaque = visibleItems(camera, drawDistance, false);
    // Near surfaces first: the fragments they hide fail the depth test before shading.
    std::sort(opaque.begin(), opaque.end(), [](const Visible& a, const Visible& b) { return a.distance < b.distance; });
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    Pass pass{camera, lighting, shadows};
    drawAll(pass, opaque);
}

void GlMeshPass::drawTransparent(const CameraView& camera, const GlSceneLighting& lighting, float drawDistance,
                                 const GlShadowPass* shadows) {
    std::vector<Visible> transparent = visibleItems(camera, drawDistance, true);
    // Blending mixes with what is already in the target, so farther surfaces have to be there
    // first.
    std::sort(transparent.begin(), transparent.end(),
              [](const Visible& a, const Visible& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Depth is still tested but not written, so a transparent surface can't block another one
    // drawn after it.
    glDepthMask(GL_FALSE);
    Pass pass{camera, lighting, shadows};
    drawAll(pass, transparent);
    // glClear obeys the depth mask, so leaving it off would stop a later depth clear from working.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlMeshPass::drawAll(Pass& pass, const std::vector<Visible>& visible) {
    // An empty list leaves GL state as it was, so later passes can't count on depth testing or
    // culling being on.
    if (visible.empty()) return;
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    for (const Visible& item : visible) drawItem(programFor(pass, *item.item), item);
    // The last item may have been mirrored and left the winding at GL_CCW.
    glFrontFace(GL_CW);
    // A bound sampler overrides a texture's own filtering and wrapping, and would do so for
    // whatever uses unit 0 next.
    glBindSampler(0, 0);
    glBindVertexArray(0);
}

// The program with just the features this draw needs, given the camera's uniforms once.
GlShader& GlMeshPass::programFor(Pass& pass, const DrawItem& item) {
    const Material& material = *item.material;
    // Unlit draws ignore every light, so they all share one program per texturing.
    const bool lit = !material.unlit;
    // Where no caster's shadow can fall every pixel is in full sun: no shadow lookups there.
    const bool shadowed = pass.shadows != nullptr && pass.shadows->fallsOn(item);
    // A textured, lit, shadowed item without point lights gets index 1 + 4 = 5.
    const GlMeshShaders::Features features{material.mainTexture != nullptr, material.unlit, lit && shadowed,
                                           lit && pass.lighting.pointCount > 0};
    GlShader& shader = shaders_.get(features);
    // glUniform calls act on the program in use, so the switch comes before any uniform is set.
    if (pass.current != &shader) {
        shader.use();
        pass.current = &shader;
    }
    // Uniform values stay with their program, so one upload per pass is enough. A new Pass starts
    // with these flags false, so the next camera's values get sent.
    bool& prepared = pass.prepared[size_t(features.index())];
    if (!prepared) {
        glUniform1i(shader.uniform("uTexture"), 0);
        applyLighting(shader, pass.camera, pass.lighting);
        if (features.shadows) applyShadows(shader, *pass.shadows);
        prepared = true;
    }
    return shader;
}

void GlMeshPass::applyLighting(GlShader& shader, const CameraView& camera, const GlSceneLighting& lighting) {
    Matrix4x4 viewProjection = camera.projection * camera.view;
    glUniformMatrix4fv(shader.uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
    lighting.applyFog(shader, camera.position);
    const Vector3 sun = lighting.sunDirection;
    glUniform3f(shader.uniform("uSunDirection"), sun.x, sun.y, sun.z);
    glUniform3f(shader.uniform("uSunColor"), lighting.sunColor.r, lighting.sunColor.g, lighting.sunColor.b);
    const Color ambient = lighting.environment.ambientColor;
    // With a sky channel of 0.5 the doubled product equals the ambient and nothing changes; with a
    // sky channel of 1, an ambient of 0.4 becomes 0.4 + 0.35 * 0.4 = 0.54.
    const Color sky = lighting.environment.skyTopColor;
    // Faces turned to the sky pick up a little of its colour; faces turned down stay darker.
    Color skyAmbient = Color::lerp(ambient, ambient * sky * Color(2.f, 2.f, 2.f), 0.35f);
    glUniform3f(shader.uniform("uSkyAmbient"), skyAmbient.r, skyAmbient.g, skyAmbient.b);
    glUniform3f(shader.uniform("uGroundAmbient"), ambient.r * 0.55f, ambient.g * 0.5f, ambient.b * 0.45f);
    glUniform1i(shader.uniform("uPointCount"), lighting.pointCount);
    if (lighting.pointCount == 0) return;
    // Packed as three floats per light, so light 1 fills slots 3 to 5. pointCount must stay within
    // maxPointLights, which sizes these arrays.
    float positions[GlSceneLighting::maxPointLights * 3], colors[GlSceneLighting::maxPointLights * 3];
    for (size_t i = 0; i < size_t(lighting.pointCount); ++i) {
        const Vector3 p = lighting.pointPositions[i];
        const Color c = lighting.pointColors[i];
        positions[i * 3] = p.x, positions[i * 3 + 1] = p.y, positions[i * 3 + 2] = p.z;
        colors[i * 3] = c.r, colors[i * 3 + 1] = c.g, colors[i * 3 + 2] = c.b;
    }
    glUniform3fv(shader.uniform("uPointPositions"), lighting.pointCount, positions);
    glUniform3fv(shader.uniform("uPointColors"), lighting.pointCount, colors);
    glUniform1fv(shader.uniform("uPointRanges"), lighting.pointCount, lighting.pointRanges.data());
}

void GlMeshPass::applyShadows(GlShader& shader, const GlShadowPass& shadows) {
    glUniform1i(shader.uniform("uShadowMap"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows.depthTexture());
    // drawItem binds its texture without choosing a unit, so unit 0 must be active again.
    glActiveTexture(GL_TEXTURE0);
    glUniformMatrix4fv(shader.uniform("uShadowMatrix"), 1, GL_FALSE, shadows.shadowMatrix().m.data());
}

std::vector<GlMeshPass::Visible> GlMeshPass::visibleItems(const CameraView& camera, float drawDistance,
                                                          bool transparent) {
    const float limit = drawLimit(camera.projection, drawDistance);
    std::vector<Visible> visible;
    visible.reserve(camera.items.size());
    for (const DrawItem& item : camera.items) {
        if (!item.mesh || !item.material) continue;
        if (item.material->transparent != transparent) continue;
        const float distance = (item.centre - camera.position).magnitude();
        // Measured to the near side of the bounding sphere: at distance 105 with radius 10, an
        // item still passes a limit of 100.
        if (distance - item.radius > limit) continue;
        const Mesh& mesh = item.meshAt(distance);
        if (mesh.indices.empty()) continue;
        // The pointer refers into camera.items, so the list is valid only while that stays
        // unchanged.
        visible.push_back({&item, meshes_.get(mesh), distance});
    }
    return visible;
}

void GlMeshPass::drawItem(GlShader& shader, const Visible& visible) {
    const DrawItem& item = *visible.item;
    const Material& material = *item.material;
    const Matrix4x4 inverse = item.world.inverse();
    // Normals go through the inverse transpose, so stretched parts still light right.
    float normalMatrix[9];
    // Reading at(column, row) transposes, and the slots run column by column as GL expects: row 0,
    // column 1 goes to slot 3 and takes inverse.at(1, 0).
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) normalMatrix[column * 3 + row] = inverse.at(column, row);
    glUniformMatrix4fv(shader.uniform("uWorld"), 1, GL_FALSE, item.world.m.data());
    glUniformMatrix3fv(shader.uniform("uNormalMatrix"), 1, GL_FALSE, normalMatrix);
    glUniform4f(shader.uniform("uColor"), material.color.r, material.color.g, material.color.b, material.color.a);
    glUniform4f(shader.uniform("uUvTransform"), material.mainTextureOffset.x, material.mainTextureOffset.y,
                material.mainTextureScale.x, material.mainTextureScale.y);
    if (material.mainTexture) {
        glBindTexture(GL_TEXTURE_2D, textures_.get(material.mainTexture));
        glBindSampler(0, material.mainTexture->filterMode == FilterMode::Bilinear ? bilinear_ : trilinear_);
    }
    // Triangles wind clockwise from the front; a mirroring transform turns them round.
    glFrontFace(determinant3(item.world) < 0.f ? GL_CCW : GL_CW);
    visible.buffers.draw();
    ++drawCount_;
}

} // namespace engine
