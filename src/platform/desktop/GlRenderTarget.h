#pragma once

#include <epoxy/gl.h>

namespace engine {

// The offscreen picture the 3D scene is drawn into, at the quality level's
// resolution and multisampling, then scaled onto the window.
class GlRenderTarget {
public:
    GlRenderTarget() = default;
    ~GlRenderTarget();
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    // Rebuilds the buffers only when something changed; samples are clamped to what the driver allows.
    void prepare(int width, int height, int samples);
    void bind() const;
    // Resolves the samples and stretches the picture over the whole window.
    void presentTo(int windowWidth, int windowHeight) const;
    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }

private:
    struct Framebuffer {
        GLuint framebuffer = 0, color = 0, depth = 0;
    };

    static Framebuffer create(int width, int height, int samples);
    static void destroy(Framebuffer& buffer);

    int width_ = 0, height_ = 0, samples_ = -1;
    Framebuffer multisampled_;  // empty without multisampling
    Framebuffer resolved_;
};

} // namespace engine
