// Draws the batches of a QuadList, one stage at a time.
#pragma once

#include <unordered_map>

#include "engine/render/draw_stats.h"
#include "engine/render/gl_buffer.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_texture.h"
#include "engine/render/quad_list.h"

namespace engine {

class QuadPass {
public:
    QuadPass();

    void Draw(const QuadList& quads, Stage stage, DrawStats& stats);

private:
    const gl::Texture& TextureOf(const Surface& surface);

    gl::Program program;
    gl::Buffer vertices;
    gl::VertexArray layout;
    std::unordered_map<const Surface*, gl::Texture> textures;
};

}  // namespace engine
