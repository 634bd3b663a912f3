// One mesh on the graphics card, drawn many times in one call.
#pragma once

#include <glm/mat4x3.hpp>
#include <vector>

#include "engine/assets/mesh.h"
#include "engine/core/math.h"
#include "engine/render/draw_stats.h"
#include "engine/render/gl_buffer.h"

namespace engine {

struct MeshInstance {
    glm::mat4x3 toWorld;
    Vec3 tint;
    float paletteNumber;
};

class MeshBuffers {
public:
    explicit MeshBuffers(const Mesh& mesh);

    // With the program in use.
    void Draw(const std::vector<MeshInstance>& copies, DrawStats& stats) const;

private:
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    gl::Buffer instances;
    std::size_t indexCount;
};

}  // namespace engine
