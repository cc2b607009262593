/*
 * Keeps the scene's picture in one or two offscreen framebuffers and paints it onto the window. A
 * frame calls prepare() first, then bind() before the scene is drawn, then presentTo(). With
 * multisampling the scene goes into multisampled_ and is resolved into resolved_; without it, the
 * scene is drawn straight into resolved_. The window's quads sample resolved_'s colour texture in
 * both cases.
 */
#include "platform/desktop/GlRenderTarget.h"

#include "platform/desktop/GlTextureLevel.h"
#include "platform/desktop/UncoveredArea.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
// The picture lies flat on the window (w is 1). A plain texture read of perspective-interpolated
// coordinates over screen-aligned rectangles is what llvmpipe's linear rasteriser takes: it
// refuses `noperspective` coordinates, though with w at 1 they would be the same.
const char* vertexSource = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
out vec2 vUv;
void main() {
    vUv = aCorner * 0.5 + 0.5;
    gl_Position = vec4(aCorner, 0.0, 1.0);
}
)";

const char* fragmentSource = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
out vec4 fragColor;
void main() { fragColor = texture(uScene, vUv); }
)";
} // namespace

GlRenderTarget::GlRenderTarget() : upscale_("upscale", vertexSource, fragmentSource) {}

GlRenderTarget::~GlRenderTarget() {
    destroy(multisampled_);
    destroy(resolved_);
}

void GlRenderTarget::prepare(int width, int height, int samples) {
    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // The clamped count is what gets compared and stored, so asking for 8 where the driver allows
    // 4 matches the stored 4 next time and rebuilds nothing. samples_ starts at -1, which no
    // clamped count equals, so the first call builds.
    samples = std::clamp(samples, 0, int(maxSamples));
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width == width_ && height == height_ && samples == samples_) return;
    destroy(multisampled_);
    destroy(resolved_);
    width_ = width;
    height_ = height;
    samples_ = samples;
    resolved_ = create(width, height, 0);
    if (samples > 0) multisampled_ = create(width, height, samples);
}

GlRenderTarget::Framebuffer GlRenderTarget::create(int width, int height, int samples) {
    Framebuffer buffer;
    glGenFramebuffers(1, &buffer.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, buffer.framebuffer);
    attachColor(buffer, width, height, samples);
    glGenRenderbuffers(1, &buffer.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.depth);
    // With 0 samples this allocates plain single-sample storage, so one call serves both buffers.
    // Colour and depth need the same sample count for the framebuffer to be complete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffer.depth);
    GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        destroy(buffer);
        throw std::runtime_error("offscreen framebuffer incomplete: " + std::to_string(status));
    }
    return buffer;
}

// The picture that reaches the window is a texture the upscale samples; samples stay in a renderbuffer.
void GlRenderTarget::attachColor(Framebuffer& buffer, int width, int height, int samples) {
    if (samples > 0) {
        glGenRenderbuffers(1, &buffer.color);
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.color);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffer.color);
        return;
    }
    glGenTextures(1, &buffer.color);
    // Textures and renderbuffers are named separately, so destroy() needs this flag to pick the
    // right delete call.
    buffer.colorTexture = true;
    glBindTexture(GL_TEXTURE_2D, buffer.color);
    defineBgraLevel(0, width, height, nullptr);
    // The default minifying filter reads mip levels, and only level 0 is defined here. Linear
    // filtering smooths the stretch; clamping keeps the edges from blending with the opposite
    // side.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, buffer.color, 0);
}

void GlRenderTarget::destroy(Framebuffer& buffer) {
    // A zero name marks a buffer that was never built or is already destroyed; the reset below
    // keeps that true.
    if (buffer.framebuffer == 0) return;
    glDeleteFramebuffers(1, &buffer.framebuffer);
    if (buffer.colorTexture)
        glDeleteTextures(1, &buffer.color);
    else
        glDeleteRenderbuffers(1, &buffer.color);
    glDeleteRenderbuffers(1, &buffer.depth);
    buffer = {};
}

void GlRenderTarget::bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? multisampled_.framebuffer : resolved_.framebuffer);
}

void GlRenderTarget::presentTo(int windowWidth, int windowHeight, const std::vector<PixelBox>& hidden) {
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_.framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_.framebuffer);
        // A multisample resolve needs both rectangles to be the same size, so the stretch is left
        // to the quads. Only colour is copied.
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
    // State left by the scene's drawing could cut, hide or blend the quads. These four stay off
    // for whatever is drawn next.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    upscale_.use();
    glUniform1i(upscale_.uniform("uScene"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, resolved_.color);
    drawUncovered(windowWidth, windowHeight, hidden);
}

void GlRenderTarget::drawUncovered(int windowWidth, int windowHeight, const std::vector<PixelBox>& hidden) {
    cornerData_.clear();
    const float w = float(windowWidth), h = float(windowHeight);
    for (const PixelBox& box : UncoveredArea::of(windowWidth, windowHeight, hidden)) {
        // Pixels become -1..1: in a window 800 pixels wide, x 200 gives 200 / 800 * 2 - 1 = -0.5,
        // which the vertex shader turns into texture coordinate 0.25. Each box so shows its own
        // share of the picture, whatever the two resolutions.
        const float x0 = float(box.x0) / w * 2.f - 1.f, x1 = float(box.x1) / w * 2.f - 1.f;
        const float y0 = float(box.y0) / h * 2.f - 1.f, y1 = float(box.y1) / h * 2.f - 1.f;
        cornerData_.insert(cornerData_.end(), {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y0}, {x1, y1}, {x0, y1}});
    }
    corners_.draw(GL_TRIANGLES, cornerData_);
}

} // namespace engine
