/*
 * Copies the window's picture into an offscreen colour buffer and back by framebuffer blits.
 * keep() creates or resizes the buffer as needed, and restore() relies on the size it recorded.
 */
#include "platform/desktop/GlKeptPicture.h"

namespace engine {

GlKeptPicture::~GlKeptPicture() { release(); }

void GlKeptPicture::release() {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (color_) glDeleteRenderbuffers(1, &color_);
    // Zeroed names and sizes make the next keep() build everything afresh.
    framebuffer_ = color_ = 0;
    width_ = height_ = 0;
}

void GlKeptPicture::resize(int width, int height) {
    // Storage is reallocated only when the size changes, so repeated keeps cost just the blit.
    if (width == width_ && height == height_) return;
    if (!framebuffer_) glGenFramebuffers(1, &framebuffer_);
    if (!color_) glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    width_ = width;
    height_ = height;
}

void GlKeptPicture::keep(int width, int height) {
    resize(width, height);
    // The scissor test also clips blits, so a leftover rectangle would copy only part of the
    // picture.
    glDisable(GL_SCISSOR_TEST);
    // Framebuffer 0 is the window's own.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer_);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlKeptPicture::restore() const {
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace engine
