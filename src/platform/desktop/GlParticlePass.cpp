/*
 * Turns a camera's particles into squares on the CPU and draws them blended over the scene. Each
 * draw sorts the particles far to near, writes six world-space vertices per particle, cuts the
 * list into runs that share a material, uploads all vertices at once and issues one draw call per
 * run. The vertex and batch lists are members refilled by build, which must run before the upload
 * and drawBatches.
 */
#include "platform/desktop/GlParticlePass.h"

#include "platform/desktop/GlSceneLighting.h"
#include "platform/desktop/GlTextureCache.h"
#include "platform/desktop/GlslFog.h"
#include "platform/render/Material.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
// glslFog sits after the version line, which must come first, and before main, which calls
// fogShare.
const std::string vertexSource = std::string("#version 330 core\n") + glslFog + R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out float vFog;
out vec2 vUv;
out vec4 vColor;
void main() {
    vFog = fogShare(aPosition);
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// A vFog of 1 keeps the particle's own colour and 0 gives pure fog; alpha is left alone, so fog
// doesn't change how much shows through.
const char* fragmentSource = R"(#version 330 core
in float vFog;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform vec3 uFogColor;
uniform bool uSoftDot;
out vec4 fragColor;
void main() {
    vec4 colour = vColor * texture(uTexture, vUv);
    if (uSoftDot) colour.a *= smoothstep(1.0, 0.2, length(vUv * 2.0 - 1.0));
    fragColor = vec4(mix(uFogColor, colour.rgb, vFog), colour.a);
}
)";

} // namespace

GlParticlePass::GlParticlePass(GlTextureCache& textures)
    : textures_(textures), shader_("particles", vertexSource.c_str(), fragmentSource) {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &buffer_);
    glBindVertexArray(vertexArray_);
    // glVertexAttribPointer records the buffer bound at the time, so the buffer is bound first. A
    // Vertex is nine floats: the stride is 36 bytes, with uv at 12 and color at 20.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
}

GlParticlePass::~GlParticlePass() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vertexArray_);
}

void GlParticlePass::draw(const CameraView& camera, const GlSceneLighting& lighting) {
    if (camera.particles.empty()) return;
    build(camera);
    shader_.use();
    Matrix4x4 viewProjection = camera.projection * camera.view;
    glUniformMatrix4fv(shader_.uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
    lighting.applyFog(shader_, camera.position);
    glUniform1i(shader_.uniform("uTexture"), 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    // The mesh pass can leave culling on, which could drop squares by their winding.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(vertexArray_);
    // The vertex array doesn't store this binding, and glBufferData writes to whichever buffer is
    // bound here.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    drawBatches();
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GlParticlePass::build(const CameraView& camera) {
    std::vector<const ParticleQuad*> order;
    order.reserve(camera.particles.size());
    for (const ParticleQuad& quad : camera.particles) order.push_back(&quad);
    // Squared distances sort the same way and save the square roots.
    auto distance = [&camera](const ParticleQuad* quad) { return (quad->position - camera.position).sqrMagnitude(); };
    std::sort(order.begin(), order.end(), [&](auto* a, auto* b) { return distance(a) > distance(b); });

    // The view's first two rows are the camera's right and up in the world.
    const Vector3 right{camera.view.at(0, 0), camera.view.at(0, 1), camera.view.at(0, 2)};
    const Vector3 up{camera.view.at(1, 0), camera.view.at(1, 1), camera.view.at(1, 2)};
    vertices_.clear();
    batches_.clear();
    for (const ParticleQuad* quad : order) {
        // Half the size each way: size 2 makes steps of one unit and a square two units wide.
        const Vector3 x = right * (quad->size * 0.5f), y = up * (quad->size * 0.5f);
        const Color tint = quad->material ? quad->color * quad->material->color : quad->color;
        const Vector3 corners[4] = {quad->position - x - y, quad->position + x - y, quad->position + x + y,
                                    quad->position - x + y};
        const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int index : {0, 1, 2, 0, 2, 3}) {
            const Vector3 p = corners[index];
            vertices_.push_back({{p.x, p.y, p.z}, {uvs[index][0], uvs[index][1]}, {tint.r, tint.g, tint.b, tint.a}});
        }
        // Only neighbours in the far-to-near order share a batch: materials A, A, B, A make three,
        // since merging the last A would break the blending order. The six vertices are already in
        // the list, so a batch opened by the third particle starts at 18 - 6 = 12.
        if (batches_.empty() || batches_.back().material != quad->material)
            batches_.push_back({quad->material, GLint(vertices_.size() - 6), 0});
        batches_.back().count += 6;
    }
}

void GlParticlePass::drawBatches() {
    for (const Batch& batch : batches_) {
        // A material without a texture gets the round dot too, just like a missing material.
        glUniform1i(shader_.uniform("uSoftDot"), batch.material && batch.material->mainTexture ? 0 : 1);
        glBindTexture(GL_TEXTURE_2D, textures_.get(batch.material ? batch.material->mainTexture : nullptr));
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
}

} // namespace engine
