/*
 * Compiles two stages, links them into a program and hands out its uniform locations. A stage or
 * link that fails throws with the driver's log, so a constructed shader is a linked one.
 */
#include "platform/desktop/GlShader.h"

#include <stdexcept>
#include <vector>

namespace engine {

namespace {
// Shaders and programs have separate query calls of the same shape, so the caller passes the
// matching pair. The buffer holds at least one zeroed char, so an empty log reads as an empty
// string.
template <class GetLength, class GetLog> std::string infoLog(GLuint object, GetLength getLength, GetLog getLog) {
    GLint length = 0;
    getLength(object, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(size_t(std::max(length, 1)));
    getLog(object, GLsizei(text.size()), nullptr, text.data());
    return text.data();
}
} // namespace

GlShader::GlShader(std::string_view name, const char* vertexSource, const char* fragmentSource) : name_(name) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion here; the driver frees it along with the
    // program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::string log = infoLog(program_, glGetProgramiv, glGetProgramInfoLog);
        glDeleteProgram(program_);
        throw std::runtime_error("shader " + name_ + " does not link: " + log);
    }
}

GlShader::~GlShader() { glDeleteProgram(program_); }

GLuint GlShader::compile(GLenum stage, const char* source) const {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) {
        std::string log = infoLog(shader, glGetShaderiv, glGetShaderInfoLog);
        glDeleteShader(shader);
        throw std::runtime_error("shader " + name_ + " does not compile: " + log);
    }
    return shader;
}

GLint GlShader::uniform(const char* name) {
    auto it = uniforms_.find(name);
    // A name the program does not use gives -1, which is kept too; glUniform calls ignore that
    // location.
    if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(program_, name)).first;
    return it->second;
}

} // namespace engine
