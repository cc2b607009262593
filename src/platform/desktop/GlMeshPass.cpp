#include "platform/desktop/GlMeshPass.h"

#include "platform/desktop/GlMeshCache.h"
#include "platform/desktop/GlSceneLighting.h"
#include "platform/desktop/GlShadowPass.h"
#include "platform/desktop/GlTextureCache.h"
#include "platform/desktop/GlslFog.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <algorithm>

namespace engine {

namespace {
const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uWorld;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;  // offset in xy, tiling in zw
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = uWorld * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.zw + uUvTransform.xy;
    vColor = aColor;
    gl_Position = uViewProjection * world;
}
)";

const std::string fragmentSource = std::string("#version 330 core\n") + glslFog + R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform bool uUnlit;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform int uPointCount;
uniform vec3 uPointPositions[4];
uniform vec3 uPointColors[4];
uniform float uPointRanges[4];
uniform bool uShadows;
uniform sampler2DShadow uShadowMap;
uniform mat4 uShadowMatrix;
uniform float uShadowTexel;
out vec4 fragColor;
// How much of the sun reaches this point: four filtered taps of the shadow
// map, fading out towards the map's edges.
float sunlight(vec3 n) {
    if (!uShadows) return 1.0;
    // Looking up a little off the surface keeps faces from shadowing themselves.
    vec4 p = uShadowMatrix * vec4(vWorld + n * 0.06, 1.0);
    vec3 c = p.xyz / p.w;
    if (c.z >= 1.0) return 1.0;
    // Most of a view lies beyond the shadowed square: no taps there.
    float edge = smoothstep(0.42, 0.5, max(abs(c.x - 0.5), abs(c.y - 0.5)));
    if (edge >= 1.0) return 1.0;
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 offset = vec2(float(i & 1) - 0.5, float(i >> 1) - 0.5) * 1.5 * uShadowTexel;
        lit += texture(uShadowMap, vec3(c.xy + offset, c.z));
    }
    return mix(lit * 0.25, 1.0, edge);
}
void main() {
    vec4 base = texture(uTexture, vUv) * uColor * vColor;
    if (uUnlit) {
        fragColor = base;
        return;
    }
    vec3 n = normalize(vNormal) * (gl_FrontFacing ? 1.0 : -1.0);
    vec3 toEye = normalize(uEye - vWorld);
    vec3 toSun = -uSunDirection;
    vec3 light = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    float sun = sunlight(n);
    light += uSunColor * max(dot(n, toSun), 0.0) * sun;
    for (int i = 0; i < uPointCount; ++i) {
        vec3 offset = uPointPositions[i] - vWorld;
        float falloff = clamp(1.0 - length(offset) / uPointRanges[i], 0.0, 1.0);
        light += uPointColors[i] * max(dot(n, normalize(offset)), 0.0) * falloff * falloff;
    }
    float shine = pow(max(dot(n, normalize(toSun + toEye)), 0.0), 48.0) * 0.25;
    vec3 colour = base.rgb * light + uSunColor * shine * sun;
    fragColor = vec4(applyFog(colour, vWorld), base.a);
}
)";

// Far plane of an OpenGL perspective projection made by Matrix4x4::perspective.
float farPlane(const Matrix4x4& projection) {
    float a = projection.at(2, 2), b = projection.at(2, 3);
    return a != 1.f ? b / (1.f - a) : 1e9f;
}

float determinant3(const Matrix4x4& m) {
    return m.at(0, 0) * (m.at(1, 1) * m.at(2, 2) - m.at(2, 1) * m.at(1, 2)) -
           m.at(0, 1) * (m.at(1, 0) * m.at(2, 2) - m.at(2, 0) * m.at(1, 2)) +
           m.at(0, 2) * (m.at(1, 0) * m.at(2, 1) - m.at(2, 0) * m.at(1, 1));
}

} // namespace

GlMeshPass::GlMeshPass(GlMeshCache& meshes, GlTextureCache& textures)
    : meshes_(meshes), textures_(textures), shader_("mesh", vertexSource, fragmentSource.c_str()) {
    glGenSamplers(1, &sampler_);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

GlMeshPass::~GlMeshPass() { glDeleteSamplers(1, &sampler_); }

void GlMeshPass::draw(const CameraView& camera, const GlSceneLighting& lighting, float drawDistance,
                      const GlShadowPass* shadows) {
    drawCount_ = 0;
    shader_.use();
    applyLighting(camera, lighting);
    applyShadows(shadows);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler_);
    glUniform1i(shader_.uniform("uTexture"), 0);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Visible& visible : visibleItems(camera, drawDistance, false)) drawItem(visible);

    std::vector<Visible> transparent = visibleItems(camera, drawDistance, true);
    std::sort(transparent.begin(), transparent.end(),
              [](const Visible& a, const Visible& b) { return a.distance > b.distance; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Visible& visible : transparent) drawItem(visible);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glFrontFace(GL_CW);
    glBindSampler(0, 0);
    glBindVertexArray(0);
}

void GlMeshPass::applyLighting(const CameraView& camera, const GlSceneLighting& lighting) {
    Matrix4x4 viewProjection = camera.projection * camera.view;
    glUniformMatrix4fv(shader_.uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
    lighting.applyFog(shader_, camera.position);
    const Vector3 sun = lighting.sunDirection;
    glUniform3f(shader_.uniform("uSunDirection"), sun.x, sun.y, sun.z);
    glUniform3f(shader_.uniform("uSunColor"), lighting.sunColor.r, lighting.sunColor.g, lighting.sunColor.b);
    const Color ambient = lighting.environment.ambientColor;
    const Color sky = lighting.environment.skyTopColor;
    // Faces turned to the sky pick up a little of its colour; faces turned down stay darker.
    Color skyAmbient = Color::lerp(ambient, ambient * sky * Color(2.f, 2.f, 2.f), 0.35f);
    glUniform3f(shader_.uniform("uSkyAmbient"), skyAmbient.r, skyAmbient.g, skyAmbient.b);
    glUniform3f(shader_.uniform("uGroundAmbient"), ambient.r * 0.55f, ambient.g * 0.5f, ambient.b * 0.45f);
    glUniform1i(shader_.uniform("uPointCount"), lighting.pointCount);
    if (lighting.pointCount == 0) return;
    float positions[GlSceneLighting::maxPointLights * 3], colors[GlSceneLighting::maxPointLights * 3];
    for (size_t i = 0; i < size_t(lighting.pointCount); ++i) {
        const Vector3 p = lighting.pointPositions[i];
        const Color c = lighting.pointColors[i];
        positions[i * 3] = p.x, positions[i * 3 + 1] = p.y, positions[i * 3 + 2] = p.z;
        colors[i * 3] = c.r, colors[i * 3 + 1] = c.g, colors[i * 3 + 2] = c.b;
    }
    glUniform3fv(shader_.uniform("uPointPositions"), lighting.pointCount, positions);
    glUniform3fv(shader_.uniform("uPointColors"), lighting.pointCount, colors);
    glUniform1fv(shader_.uniform("uPointRanges"), lighting.pointCount, lighting.pointRanges.data());
}

void GlMeshPass::applyShadows(const GlShadowPass* shadows) {
    glUniform1i(shader_.uniform("uShadows"), shadows ? 1 : 0);
    glUniform1i(shader_.uniform("uShadowMap"), 1);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadows ? shadows->depthTexture() : 0);
    glActiveTexture(GL_TEXTURE0);
    if (!shadows) return;
    glUniformMatrix4fv(shader_.uniform("uShadowMatrix"), 1, GL_FALSE, shadows->shadowMatrix().m.data());
    glUniform1f(shader_.uniform("uShadowTexel"), 1.f / float(shadows->mapSize()));
}

std::vector<GlMeshPass::Visible> GlMeshPass::visibleItems(const CameraView& camera, float drawDistance,
                                                          bool transparent) {
    const float limit = farPlane(camera.projection) * drawDistance;
    std::vector<Visible> visible;
    visible.reserve(camera.items.size());
    for (const DrawItem& item : camera.items) {
        if (!item.mesh || !item.material || item.mesh->indices.empty()) continue;
        if (item.material->transparent != transparent) continue;
        const float distance = (item.centre - camera.position).magnitude();
        if (distance - item.radius > limit) continue;
        const GlMeshCache::Buffers buffers = meshes_.get(*item.mesh);
        visible.push_back({&item, buffers.vertexArray, buffers.indexCount, distance});
    }
    return visible;
}

void GlMeshPass::drawItem(const Visible& visible) {
    const DrawItem& item = *visible.item;
    const Material& material = *item.material;
    const Matrix4x4 inverse = item.world.inverse();
    // Normals go through the inverse transpose, so stretched parts still light right.
    float normalMatrix[9];
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) normalMatrix[column * 3 + row] = inverse.at(column, row);
    glUniformMatrix4fv(shader_.uniform("uWorld"), 1, GL_FALSE, item.world.m.data());
    glUniformMatrix3fv(shader_.uniform("uNormalMatrix"), 1, GL_FALSE, normalMatrix);
    glUniform4f(shader_.uniform("uColor"), material.color.r, material.color.g, material.color.b, material.color.a);
    glUniform4f(shader_.uniform("uUvTransform"), material.mainTextureOffset.x, material.mainTextureOffset.y,
                material.mainTextureScale.x, material.mainTextureScale.y);
    glUniform1i(shader_.uniform("uUnlit"), material.unlit ? 1 : 0);
    glBindTexture(GL_TEXTURE_2D, textures_.get(material.mainTexture));
    // Triangles wind clockwise from the front; a mirroring transform turns them round.
    glFrontFace(determinant3(item.world) < 0.f ? GL_CCW : GL_CW);
    glBindVertexArray(visible.vertexArray);
    glDrawElements(GL_TRIANGLES, visible.indexCount, GL_UNSIGNED_INT, nullptr);
    ++drawCount_;
}

} // namespace engine
