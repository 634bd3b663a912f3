/*
 * Records in a vertex array how shaders read the items of a buffer.
 */
#include "engine/render/gl_buffer.h"

namespace engine::gl {

void VertexArray::Read(const Buffer& buffer, std::initializer_list<Attribute> attributes, Advance advance,
                       std::size_t stride, std::size_t start) const {
    // Both bindings must come first: glVertexAttribPointer stores its settings in the bound vertex
    // array, along with the buffer that is bound to GL_ARRAY_BUFFER at that moment.
    Bind();
    buffer.Bind();
    for (const Attribute& attribute : attributes) {
        const GLboolean scaled = attribute.type == GL_FLOAT ? GL_FALSE : GL_TRUE;
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components, attribute.type, scaled,
                              static_cast<GLsizei>(stride), BufferOffset(start + attribute.offset));
        glVertexAttribDivisor(attribute.location, advance == Advance::PerInstance ? 1 : 0);
    }
}

}  // namespace engine::gl
