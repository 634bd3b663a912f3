// A linked pair of shaders and its uniforms.
#pragma once

#include <glm/fwd.hpp>
#include <string_view>

#include "engine/render/gl.h"

namespace engine::gl {

class Program {
public:
    // The sources carry no version or precision line. Throws with the driver's message if they do not build.
    Program(std::string_view title, std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const { glUseProgram(name.Id()); }

    // These set a uniform of the program in use.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const glm::vec2& value) const;
    void Set(const char* uniform, const glm::vec3& value) const;
    void Set(const char* uniform, const glm::vec4& value) const;
    void Set(const char* uniform, const glm::mat3& value) const;
    void Set(const char* uniform, const glm::mat4& value) const;

    GLint Location(const char* uniform) const { return glGetUniformLocation(name.Id(), uniform); }

private:
    Name<glDeleteProgram> name;
};

}  // namespace engine::gl
