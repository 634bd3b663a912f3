#include "engine/render/quad_pass.h"

namespace engine {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 cornerColor;
uniform mat4 worldToClip;
out vec2 uv;
flat out vec4 color;

void main() {
    uv = cornerUv;
    color = cornerColor;
    gl_Position = worldToClip * vec4(position, 1);
})";

constexpr std::string_view FragmentShader = R"(
in vec2 uv;
flat in vec4 color;
uniform sampler2D picture;
out vec4 result;

// The ground is seen at a slant, for which the plain choice of mipmap is too soft.
const float Sharpening = -0.6;

void main() { result = texture(picture, uv, Sharpening) * color; })";

void SetState(Stage stage) {
    glDisable(GL_CULL_FACE);
    gl::BlendPremultiplied();
    if (stage == Stage::Ground) glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    if (stage == Stage::Decal) glDisable(GL_DEPTH_TEST);
    glDepthMask(stage == Stage::Ground ? GL_TRUE : GL_FALSE);
}

}  // namespace

QuadPass::QuadPass() : program("quads", VertexShader, FragmentShader) {
    using Vertex = QuadList::Vertex;
    layout.Read<Vertex>(vertices, {{0, 3, offsetof(Vertex, position)},
                                   {1, 2, offsetof(Vertex, uv)},
                                   {2, 4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}});
}

void QuadPass::Draw(const QuadList& quads, Stage stage, DrawStats& stats) {
    SetState(stage);
    program.Use();
    program.Set("worldToClip", quads.Viewpoint().worldToClip);
    layout.Bind();
    for (const auto& [key, batch] : quads.Batches()) {
        if (key.stage != stage || batch.empty()) continue;
        TextureOf(*key.surface).Bind();
        vertices.Fill(batch);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(batch.size()));
        stats.CountDraw(batch.size() / 3);
    }
}

const gl::Texture& QuadPass::TextureOf(const Surface& surface) {
    if (const auto known = textures.find(&surface); known != textures.end()) return known->second;

    const Bitmap bitmap = surface.Paint();
    const gl::Mipmaps mipmaps = surface.repeats ? gl::Mipmaps::Blended : gl::Mipmaps::Nearest;
    gl::Texture texture(bitmap.width, bitmap.height, bitmap.pixels.data(),
                        {.mipmaps = mipmaps, .repeats = surface.repeats});
    return textures.emplace(&surface, std::move(texture)).first->second;
}

}  // namespace engine
