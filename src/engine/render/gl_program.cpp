/*
 * Builds a shader program from two sources and sets its uniforms. The constructor compiles each
 * stage, attaches both and links them; a failed compile or link goes to Fail, which throws with
 * the driver's log. The setters look their uniform up by name at each call and write to the
 * program in use, so Use has to come first.
 */
#include "engine/render/gl_program.h"

#include <array>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/error.h"

namespace engine::gl {
namespace {

// GLSL wants the version before anything else, and ES fragment shaders have no default precision
// for floats. The last newline makes the source begin on a line of its own.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\nprecision highp int;\n";

using Shader = Name<glDeleteShader>;

// Shader and program logs are read by functions of the same signature, so one helper serves
// compiling and linking. A log of more than 2047 characters is cut short.
[[noreturn]] void Fail(std::string_view title, GLuint id, void (*readLog)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    std::array<char, 2048> message{};
    readLog(id, message.size(), nullptr, message.data());
    throw Error("the shader \"{}\" does not build: {}", title, message.data());
}

Shader Compile(std::string_view title, GLenum stage, std::string_view source) {
    Shader shader(glCreateShader(stage));
    const std::array texts{Preamble.data(), source.data()};
    // Explicit lengths, because a string_view need not end in a null character.
    const std::array lengths{static_cast<GLint>(Preamble.size()), static_cast<GLint>(source.size())};
    glShaderSource(shader.Id(), texts.size(), texts.data(), lengths.data());
    glCompileShader(shader.Id());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Id(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) Fail(title, shader.Id(), glGetShaderInfoLog);
    return shader;
}

}  // namespace

Program::Program(std::string_view title, std::string_view vertexSource, std::string_view fragmentSource)
    : name(glCreateProgram()) {
    // GL keeps an attached shader until its program lets go of it, so these need not outlive the
    // constructor.
    const Shader vertex = Compile(title, GL_VERTEX_SHADER, vertexSource);
    const Shader fragment = Compile(title, GL_FRAGMENT_SHADER, fragmentSource);
    glAttachShader(name.Id(), vertex.Id());
    glAttachShader(name.Id(), fragment.Id());
    glLinkProgram(name.Id());

    GLint linked = GL_FALSE;
    glGetProgramiv(name.Id(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) Fail(title, name.Id(), glGetProgramInfoLog);
}

// A name that the linked program does not use has location -1, which GL ignores without an error.
void Program::Set(const char* uniform, int value) const { glUniform1i(Location(uniform), value); }

void Program::Set(const char* uniform, float value) const { glUniform1f(Location(uniform), value); }

void Program::Set(const char* uniform, const glm::vec2& value) const {
    glUniform2fv(Location(uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const glm::vec3& value) const {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const glm::vec4& value) const {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const glm::mat3& value) const {
    // GLM stores matrices by columns, as GL expects, so nothing is transposed.
    glUniformMatrix3fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Program::Set(const char* uniform, const glm::mat4& value) const {
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace engine::gl
