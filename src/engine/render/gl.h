// OpenGL ES 3, and ownership of the objects that it names by number.
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine::gl {

// Owns one GL object and gives it back through `Release`.
template <void (*Release)(GLuint)>
class Name {
public:
    Name() = default;
    explicit Name(GLuint id) : id(id) {}
    Name(Name&& other) noexcept : id(std::exchange(other.id, 0)) {}
    Name& operator=(Name&& other) noexcept {
        std::swap(id, other.id);
        return *this;
    }
    ~Name() {
        if (id != 0) Release(id);
    }

    GLuint Id() const { return id; }

private:
    GLuint id = 0;
};

// Calls one of the glGen… functions for a single object.
inline GLuint Generate(void (*generate)(GLsizei, GLuint*)) {
    GLuint id = 0;
    generate(1, &id);
    return id;
}

// Adapts one of the glDelete… functions to `Name`.
template <void (*Delete)(GLsizei, const GLuint*)>
void DeleteOne(GLuint id) {
    Delete(1, &id);
}

// Every texture and framebuffer holds premultiplied alpha, so this is the only blending there is:
// a colour whose alpha is 0 adds light.
inline void BlendPremultiplied() {
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace engine::gl
