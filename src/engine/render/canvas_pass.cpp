/*
 * Paints labels and canvases into one draw list, brings the atlas textures up to date, and draws
 * the list batch by batch. Painting goes through the atlas, and its new bitmaps must be uploaded
 * before a batch samples them, hence the order of the steps. The textures in `sheets` match the
 * atlas's sheets by index.
 */
#include "engine/render/canvas_pass.h"

#include <cstddef>

#include "engine/platform/screen.h"
#include "engine/render/render_target.h"
#include "engine/ui/canvas.h"
#include "engine/ui/world_label.h"

namespace engine {
namespace {

// Maps pixels from the bottom left to clip space: on a 540x960 screen, (270, 960) becomes (0, 1).
constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;

void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view FragmentShader = R"(
uniform sampler2D source;
in vec2 uv;
in vec4 color;
out vec4 pixel;

void main() {
    pixel = texture(source, uv) * color;
})";

}  // namespace

CanvasPass::CanvasPass() : program("canvas", VertexShader, FragmentShader) {
    using Vertex = DrawList::Vertex;
    layout.Read<Vertex>(vertices, {{0, 2, offsetof(Vertex, position)},
                                   {1, 2, offsetof(Vertex, uv)},
                                   {2, 4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}});
}

void CanvasPass::Draw(DrawStats& stats) {
    // Once the textures are dropped, UploadSheets makes them anew, starting from index 0.
    if (atlas.Tidy()) sheets.clear();
    Paint();
    UploadSheets();
    Submit(stats);
}

void CanvasPass::Paint() {
    list.Clear();
    WorldLabel::PaintAll(painter);
    Canvas::PaintAll(painter);
}

void CanvasPass::UploadSheets() {
    while (sheets.size() < atlas.SheetCount()) {
        const IVec2 size = atlas.SheetSize(sheets.size());
        sheets.emplace_back(size.x, size.y);
    }
    for (const auto& [sheet, corner, bitmap] : atlas.TakeUploads()) {
        sheets[sheet].Write(corner.x, corner.y, bitmap.width, bitmap.height, bitmap.pixels.data());
    }
}

void CanvasPass::Submit(DrawStats& stats) {
    gl::BlendPremultiplied();
    program.Use();
    program.Set("screenSize", Vec2(Screen::Size()));
    // Has to precede filling the indices, or their buffer would attach to another vertex array.
    layout.Bind();
    vertices.Fill(list.vertices);
    indices.Fill(list.indices);
    for (const auto& [source, firstIndex, indexCount] : list.batches) {
        const gl::Texture* texture = source.target != nullptr ? source.target->Texture() : &sheets[source.sheet];
        if (texture == nullptr) continue;
        texture->Bind();
        // The offset is in bytes: a batch that begins at index 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                       gl::BufferOffset(firstIndex * sizeof(list.indices[0])));
        stats.CountDraw(indexCount / 3);
    }
}

}  // namespace engine
