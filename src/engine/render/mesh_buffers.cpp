/*
 * Uploads a mesh once and draws any number of copies of it. The constructor describes attributes 0
 * to 4 for each vertex and 5 to 9 for each copy, then fills the vertex and index buffers. Draw
 * refills the instance buffer at every call, so no copies carry over from the last one.
 */
#include "engine/render/mesh_buffers.h"

#include <array>
#include <map>

namespace engine {
namespace {

struct ShaderVertex {
    Vec3 position;
    Vec3 normal;
    // The mean of all normals at this position. An outline that follows it does not tear at sharp edges.
    Vec3 weldedNormal;
    Vec4 fixedColorAndGloss;
    // The two shares come first, then the palette columns that they weigh.
    Vec4 sharesAndRoles;
};

std::array<int, 3> WeldingCell(const Vertex& vertex) {
    constexpr float CellsPerUnit = 1000;
    const glm::ivec3 cell = glm::round(vertex.position * CellsPerUnit);
    return {cell.x, cell.y, cell.z};
}

std::vector<ShaderVertex> ShaderVertices(const Mesh& mesh) {
    constexpr float Cancelled = 0.01f;

    std::map<std::array<int, 3>, Vec3> sums;
    // A cell starts at zero when it is first met; later vertices add to it.
    for (const Vertex& vertex : mesh.vertices) sums.try_emplace(WeldingCell(vertex), 0).first->second += vertex.normal;

    std::vector<ShaderVertex> result;
    for (const Vertex& vertex : mesh.vertices) {
        const Paint& paint = vertex.paint;
        const Vec3 sum = sums.at(WeldingCell(vertex));
        // The sum is not divided, since the shader normalises it. Opposite normals, such as (0, 1,
        // 0) and (0, -1, 0), cancel and leave no direction, so those vertices keep their own.
        result.push_back({.position = vertex.position,
                          .normal = vertex.normal,
                          .weldedNormal = glm::length(sum) > Cancelled ? sum : vertex.normal,
                          .fixedColorAndGloss = {paint.fixed, vertex.gloss},
                          .sharesAndRoles = {paint.shares, paint.roles[0], paint.roles[1]}});
    }
    return result;
}

// A matrix attribute takes one location per column. Each column here is three floats, so column 2
// starts 24 bytes into the matrix.
constexpr std::size_t Column(std::size_t column) { return offsetof(MeshInstance, toWorld) + column * sizeof(Vec3); }

}  // namespace

MeshBuffers::MeshBuffers(const Mesh& mesh) : indexCount(mesh.indices.size()) {
    layout.Read<ShaderVertex>(vertices, {{0, 3, offsetof(ShaderVertex, position)},
                                         {1, 3, offsetof(ShaderVertex, normal)},
                                         {2, 3, offsetof(ShaderVertex, weldedNormal)},
                                         {3, 4, offsetof(ShaderVertex, fixedColorAndGloss)},
                                         {4, 4, offsetof(ShaderVertex, sharesAndRoles)}});
    // Attribute 9 reads four floats from the start of the tint, so paletteNumber must directly
    // follow it to arrive as w.
    layout.Read<MeshInstance>(instances,
                              {{5, 3, Column(0)},
                               {6, 3, Column(1)},
                               {7, 3, Column(2)},
                               {8, 3, Column(3)},
                               {9, 4, offsetof(MeshInstance, tint)}},
                              gl::Advance::PerInstance);
    vertices.Fill(ShaderVertices(mesh), GL_STATIC_DRAW);
    indices.Fill(mesh.indices, GL_STATIC_DRAW);
}

void MeshBuffers::Draw(const std::vector<MeshInstance>& copies, DrawStats& stats) const {
    if (copies.empty()) return;
    layout.Bind();
    instances.Fill(copies);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT, nullptr,
                            static_cast<GLsizei>(copies.size()));
    // Three indices make a triangle: 10 copies of 36 indices count as 120.
    stats.CountDraw(copies.size() * indexCount / 3);
}

}  // namespace engine
