#include "platform/desktop/GlMeshPass.h"

#include "platform/desktop/GlMeshCache.h"
#include "platform/desktop/GlSceneLighting.h"
#include "platform/desktop/GlTextureCache.h"
#include "platform/desktop/GlslFog.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

#include <algorithm>
#include <string>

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
out vec4 fragColor;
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
    light += uSunColor * max(dot(n, toSun), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
        vec3 offset = uPointPositions[i] - vWorld;
        float falloff = clamp(1.0 - length(offset) / uPointRanges[i], 0.0, 1.0);
        light += uPointColors[i] * max(dot(n, normalize(offset)), 0.0) * falloff * falloff;
    }
    float shine = pow(max(dot(n, normalize(toSun + toEye)), 0.0), 48.0) * 0.25;
    vec3 colour = base.rgb * light + uSunColor * shine;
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

// Radius of the mesh's bounds once placed by world (largest axis scale).
float worldRadius(const Bounds& bounds, const Matrix4x4& world) {
    float scale = 0.f;
    for (int column = 0; column < 3; ++column)
        scale = std::max(scale, Vector3{world.at(0, column), world.at(1, column), world.at(2, column)}.magnitude());
    return bounds.extents.magnitude() * scale;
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

void GlMeshPass::draw(const CameraView& camera, const GlSceneLighting& lighting, float drawDistance) {
    drawCount_ = 0;
    shader_.use();
    applyLighting(camera, lighting);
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
    for (int i = 0; i < lighting.pointCount; ++i) {
        std::string index = "[" + std::to_string(i) + "]";
        const Vector3 p = lighting.pointPositions[size_t(i)];
        const Color c = lighting.pointColors[size_t(i)];
        glUniform3f(shader_.uniform(("uPointPositions" + index).c_str()), p.x, p.y, p.z);
        glUniform3f(shader_.uniform(("uPointColors" + index).c_str()), c.r, c.g, c.b);
        glUniform1f(shader_.uniform(("uPointRanges" + index).c_str()), lighting.pointRanges[size_t(i)]);
    }
}

std::vector<GlMeshPass::Visible> GlMeshPass::visibleItems(const CameraView& camera, float drawDistance,
                                                          bool transparent) {
    const float limit = farPlane(camera.projection) * drawDistance;
    std::vector<Visible> visible;
    visible.reserve(camera.items.size());
    for (const DrawItem& item : camera.items) {
        if (!item.mesh || !item.material || item.mesh->indices.empty()) continue;
        if (item.material->transparent != transparent) continue;
        const GlMeshCache::Buffers buffers = meshes_.get(*item.mesh);
        const Vector3 center = item.world.multiplyPoint3x4(buffers.bounds.center);
        const float distance = (center - camera.position).magnitude();
        if (distance - worldRadius(buffers.bounds, item.world) > limit) continue;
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
