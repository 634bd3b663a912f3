// The last pass of a frame: the labels in the world, then the canvases, over whatever has been drawn.
#pragma once

#include <vector>

#include "engine/render/draw_stats.h"
#include "engine/render/gl_buffer.h"
#include "engine/render/gl_program.h"
#include "engine/render/gl_texture.h"
#include "engine/ui/paint/painter.h"

namespace engine {

class CanvasPass {
public:
    CanvasPass();

    // Into the bound framebuffer, which is as large as the screen.
    void Draw(DrawStats& stats);

private:
    void Paint();
    void UploadSheets();
    void Submit(DrawStats& stats);

    Atlas atlas;
    DrawList list;
    Painter painter{atlas, list};

    gl::Program program;
    gl::VertexArray layout;
    gl::Buffer vertices;
    gl::Buffer indices{GL_ELEMENT_ARRAY_BUFFER};
    std::vector<gl::Texture> sheets;
};

}  // namespace engine
