#pragma once

#include "platform/desktop/GlScreenPoints.h"
#include "platform/desktop/GlShader.h"
#include "platform/desktop/PixelBox.h"

#include <epoxy/gl.h>

#include <vector>

namespace engine {

// The offscreen picture the 3D scene is drawn into, at the quality level's
// resolution and multisampling, then scaled onto the window by textured quads
// (cheaper on a software renderer than a scaling blit) that leave out what opaque
// UI will cover. Needs a current context.
class GlRenderTarget {
public:
    GlRenderTarget();
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // Rebuilds the buffers only when something changed; samples are clamped to what the driver allows.
    void prepare(int width, int height, int samples);
    void bind() const;
    // Resolves the samples and stretches the picture over the window but for the hidden boxes.
    void presentTo(int windowWidth, int windowHeight, const std::vector<PixelBox>& hidden);
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }

private:
    struct Framebuffer {
        GLuint framebuffer = 0, color = 0, depth = 0;
        bool colorTexture = false;  // without multisampling, so the upscale can sample it
    };

    static Framebuffer create(int width, int height, int samples);
    static void destroy(Framebuffer& buffer);
    static void attachColor(Framebuffer& buffer, int width, int height, int samples);
    void drawUncovered(int windowWidth, int windowHeight, const std::vector<PixelBox>& hidden);

    GlShader upscale_;
    GlScreenPoints corners_;
    std::vector<Vector2> cornerData_;  // the uncovered boxes' triangles, kept to spare an allocation a frame
    int width_ = 0, height_ = 0, samples_ = -1;
    Framebuffer multisampled_;  // empty without multisampling
    Framebuffer resolved_;
};

} // namespace engine
