#pragma once

#include <epoxy/gl.h>

namespace engine {

// A copy of the last finished window picture, so a frame that shows the same thing again
// costs one copy instead of a redraw. Needs a current context.
class GlKeptPicture {
public:
    GlKeptPicture() = default;
    ~GlKeptPicture();
    GlKeptPicture(const GlKeptPicture&) = delete;
    GlKeptPicture& operator=(const GlKeptPicture&) = delete;

    // Copies the window's drawn picture.
    void keep(int width, int height);
    // Puts the kept picture back as the window's drawn picture.
    void restore() const;
    // Frees the copy while the pictures change.
    void release();

private:
    void resize(int width, int height);

    GLuint framebuffer_ = 0, color_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace engine
