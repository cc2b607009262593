#pragma once

#include <epoxy/gl.h>

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

// One linked GLSL program; uniform locations are looked up once and kept.
class GlShader {
public:
    // Throws std::runtime_error with the compiler's log when a stage fails.
    GlShader(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name);

private:
    GLuint compile(GLenum stage, const char* source) const;

    std::string name_;
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

} // namespace engine
