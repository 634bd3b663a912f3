// Vertex and index data on the graphics card, and the layout in which shaders read it.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>

#include "engine/render/gl.h"

namespace engine::gl {

class Buffer {
public:
    // An index buffer (GL_ELEMENT_ARRAY_BUFFER) attaches itself to the vertex array that is bound when it is filled.
    explicit Buffer(GLenum target = GL_ARRAY_BUFFER) : name(Generate(glGenBuffers)), target(target) {}

    void Bind() const { glBindBuffer(target, name.Id()); }

    // Replaces the content by the items of a vector, array or span. The default usage suits data made every frame.
    template <class Items>
    void Fill(const Items& items, GLenum usage = GL_STREAM_DRAW) const {
        Bind();
        glBufferData(target, static_cast<GLsizeiptr>(std::size(items) * sizeof(*std::data(items))), std::data(items),
                     usage);
    }

private:
    Name<DeleteOne<glDeleteBuffers>> name;
    GLenum target;
};

// One member of a vertex or an instance. Whole-number types reach the shader scaled to 0..1 (signed: -1..1).
struct Attribute {
    GLuint location = 0;
    GLint components = 0;
    std::size_t offset = 0;
    GLenum type = GL_FLOAT;
};

enum class Advance { PerVertex, PerInstance };

class VertexArray {
public:
    VertexArray() : name(Generate(glGenVertexArrays)) {}

    void Bind() const { glBindVertexArray(name.Id()); }

    // Binds the array and makes it read `attributes` from the items of `buffer`, starting with the item `first`.
    template <class Item>
    void Read(const Buffer& buffer, std::initializer_list<Attribute> attributes, Advance advance = Advance::PerVertex,
              std::size_t first = 0) const {
        Read(buffer, attributes, advance, sizeof(Item), first * sizeof(Item));
    }

private:
    void Read(const Buffer& buffer, std::initializer_list<Attribute> attributes, Advance advance, std::size_t stride,
              std::size_t start) const;

    Name<DeleteOne<glDeleteVertexArrays>> name;
};

// GL takes offsets into the bound buffer in the guise of pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace engine::gl
