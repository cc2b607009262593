#pragma once

#include <epoxy/gl.h>

namespace engine {

// A new sampler object that magnifies linearly, wraps both axes alike and reads mip
// levels with minFilter; the caller deletes it.
inline GLuint makeSampler(GLint wrap, GLint minFilter) {
    GLuint sampler = 0;
    glGenSamplers(1, &sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    return sampler;
}

} // namespace engine
