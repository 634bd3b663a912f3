/*
 * Sorts copies of meshes into groups and draws each group with one instanced call per mesh. Begin
 * empties the lists, Add fills them, and the public draw methods set up a program and GL state
 * before Draw walks the batches. Each of those methods sets blending and depth writing for itself,
 * and Use restores culling, so none relies on what the one before it left. A batch stays, and
 * keeps its mesh alive, as long as the pass does.
 */
#include "engine/render/mesh_pass.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <glm/packing.hpp>

#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_shaders.h"
#include "engine/render/outline.h"
#include "engine/render/palette_table.h"
#include "engine/scene/object.h"

namespace engine {
namespace {

gl::Program MeshProgram(std::string_view title, std::string_view vertexSource, std::string_view fragmentSource) {
    // The inputs go first, because the vertex sources call functions declared there.
    return {title, std::string(shaders::MeshInputs).append(vertexSource), fragmentSource};
}

void Use(const gl::Program& program, const View& view) {
    program.Use();
    program.Set("worldToClip", view.worldToClip);
    // Transposing turns the three directions into rows, so a normal comes out as its parts along
    // right, up and backward. One that points straight against the view direction gets z = 1.
    program.Set("worldToEye", glm::transpose(glm::mat3(view.right, view.up, -view.forward)));
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Space is left-handed.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
}

// What is hidden by something drawn earlier is never shaded.
void SortNearestFirst(std::vector<MeshInstance>& copies, const View& view) {
    // The camera's position is not subtracted: it would shift all the depths equally and leave the
    // order as it is.
    std::ranges::sort(copies, {}, [&](const MeshInstance& copy) { return glm::dot(copy.toWorld[3], view.forward); });
}

}  // namespace

MeshPass::MeshPass()
    : shadedProgram(MeshProgram("meshes", shaders::ShadedVertex, shaders::ShadedFragment)),
      outlineProgram(MeshProgram("outlines", shaders::OutlineVertex, shaders::PlainFragment)),
      shadowProgram(MeshProgram("cast shadows", shaders::CastShadowVertex, shaders::PlainFragment)) {}

void MeshPass::Begin() {
    for (auto& [mesh, batch] : batches) {
        for (auto& copies : batch.copies) copies.clear();
    }
}

void MeshPass::Add(Group group, const MeshRenderer& renderer, const Mat4& toWorld) {
    // The mesh is uploaded only when it has no batch yet. The renderer must have a mesh, as the
    // pointer is followed in either case.
    Batch& batch = batches.try_emplace(renderer.GetMesh(), *renderer.GetMesh()).first->second;
    batch.copies[group].push_back({.toWorld = toWorld,
                                   .tint = renderer.tint.ToVec4(),
                                   .paletteNumber = static_cast<float>(renderer.PaletteNumber())});
}

void MeshPass::DrawShaded(Group group, const View& view, DrawStats& stats) {
    for (auto& [mesh, batch] : batches) SortNearestFirst(batch.copies[group], view);
    Use(shadedProgram, view);
    // The sampler is never set, so it keeps GL's initial value of 0, the unit that Bind uses by
    // default.
    Palettes().Bind();
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    Draw(group, stats);
}

void MeshPass::DrawOutlines(const Outline& outline, const View& view, IVec2 pixelSize, DrawStats& stats) {
    constexpr float Approach = 0.5f;

    const Vec2 pixels = pixelSize;
    Use(outlineProgram, view);
    outlineProgram.Set("color", outline.color.WithAlpha(1).ToVec4());
    // Clip space is 2 units across the picture. A width of 4 on a picture of 1000 by 2668 becomes
    // 8 pixels, which is 0.016 sideways and about 0.006 upward.
    outlineProgram.Set("width", 2 * outline.width / Outline::ReferenceHeight * pixels.y / pixels);
    outlineProgram.Set("approach", -view.forward * Approach);
    glDisable(GL_BLEND);
    // The outline is pulled towards the camera, so its depth, if written, would hide the shaded
    // mesh that is drawn later.
    glDepthMask(GL_FALSE);
    // Swelling folds small triangles over, and thin parts have only one side.
    glDisable(GL_CULL_FACE);
    Draw(Outlined, stats);
}

void MeshPass::DrawCastShadows(const Light& sun, const View& view, DrawStats& stats) {
    Use(shadowProgram, view);
    shadowProgram.Set("color", sun.shadowColor.ToVec4());
    shadowProgram.Set("ray", sun.Self().Forward());
    shadowProgram.Set("groundHeight", sun.groundHeight);
    gl::BlendPremultiplied();
    glDepthMask(GL_FALSE);

    // The stencil lets each sample be darkened only once.
    glEnable(GL_STENCIL_TEST);
    // A sample passes until its lowest stencil bit is 1, and drawing it sets that bit. The stencil
    // has to be cleared beforehand, which does not happen here.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    Draw(Casting, stats);
    glDisable(GL_STENCIL_TEST);
}

void MeshPass::Draw(Group group, DrawStats& stats) const {
    // A software rasteriser starts on its pixels only when flushed; that lets it work while the next meshes are set up.
    constexpr std::size_t TrianglesPerFlush = 4000;

    std::size_t flushed = stats.triangles;
    for (const auto& [mesh, batch] : batches) {
        batch.buffers.Draw(batch.copies[group], stats);
        // Triangles add up across batches: with three of 1500 each, the flush comes after the
        // third, at 4500.
        if (stats.triangles - flushed < TrianglesPerFlush) continue;
        glFlush();
        flushed = stats.triangles;
    }
}

const gl::Texture& MeshPass::Palettes() {
    const std::vector<Palette>& all = PaletteTable::Instance().All();
    const int count = static_cast<int>(all.size());
    // The table only ever grows at its end, so an equal count means equal content.
    if (palettes && palettes->Height() == count) return *palettes;

    std::vector<std::uint32_t> texels;
    for (const Palette& palette : all) {
        // Red lands in the lowest byte, which on a little-endian machine comes first in memory, as
        // GL_RGBA wants it.
        for (const Vec3& color : palette.colors) texels.push_back(glm::packUnorm4x8({color, 1}));
    }
    return palettes.emplace(Palette::Size, count, texels.data());
}

}  // namespace engine
