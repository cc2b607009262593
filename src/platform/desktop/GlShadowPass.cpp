#include "platform/desktop/GlShadowPass.h"

#include "platform/desktop/GlMeshCache.h"
#include "platform/desktop/GlSceneLighting.h"
#include "platform/render/Material.h"

#include <stdexcept>

namespace engine {

namespace {
const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uWorld;
uniform mat4 uLightViewProjection;
void main() { gl_Position = uLightViewProjection * uWorld * vec4(aPosition, 1.0); }
)";

const char* fragmentSource = R"(#version 330 core
void main() {}
)";

// Clip space (-1..1) to texture space (0..1).
Matrix4x4 toTextureSpace() {
    Matrix4x4 bias = Matrix4x4::scale({0.5f, 0.5f, 0.5f});
    bias.at(0, 3) = bias.at(1, 3) = bias.at(2, 3) = 0.5f;
    return bias;
}
} // namespace

GlShadowPass::GlShadowPass(GlMeshCache& meshes, int mapSize)
    : meshes_(meshes), mapSize_(mapSize), shader_("shadow", vertexSource, fragmentSource) {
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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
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
    square_ = ShadowSquare(camera, lighting.sunDirection);
    shadowMatrix_ = toTextureSpace() * square_.lightViewProjection();

    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, mapSize_, mapSize_);
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Pushing depths back keeps lit faces from shadowing themselves.
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.f, 4.f);
    shader_.use();
    glUniformMatrix4fv(shader_.uniform("uLightViewProjection"), 1, GL_FALSE, square_.lightViewProjection().m.data());
    for (const DrawItem& item : camera.shadowCasters) {
        if (!item.castShadows || !item.mesh || !item.material || item.material->transparent) continue;
        if (!square_.reaches(item)) continue;
        const GlMeshCache::Buffers buffers = meshes_.get(*item.mesh);
        if (buffers.indexCount == 0) continue;
        glUniformMatrix4fv(shader_.uniform("uWorld"), 1, GL_FALSE, item.world.m.data());
        glBindVertexArray(buffers.vertexArray);
        glDrawElements(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

} // namespace engine
