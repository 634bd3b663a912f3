// Gathers the meshes that one camera sees and draws all copies of each in one call.
#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/render/gl_program.h"
#include "engine/render/gl_texture.h"
#include "engine/render/mesh_buffers.h"
#include "engine/render/view.h"

namespace engine {

class Light;
class MeshRenderer;
class Outline;

class MeshPass {
public:
    // The lists that a copy can be put on.
    enum Group { Plain, Outlined, Casting, GroupCount };

    MeshPass();

    // Empties the lists but keeps their memory.
    void Begin();
    void Add(Group group, const MeshRenderer& renderer, const Mat4& toWorld);

    void DrawShaded(Group group, const View& view, DrawStats& stats);
    // Swollen and in one colour, for the shaded meshes to be drawn over.
    void DrawOutlines(const Outline& outline, const View& view, IVec2 pixelSize, DrawStats& stats);
    void DrawCastShadows(const Light& sun, const View& view, DrawStats& stats);

private:
    struct Batch {
        explicit Batch(const Mesh& mesh) : buffers(mesh) {}

        MeshBuffers buffers;
        std::array<std::vector<MeshInstance>, GroupCount> copies;
    };

    void Draw(Group group, DrawStats& stats) const;
    const gl::Texture& Palettes();

    gl::Program shadedProgram;
    gl::Program outlineProgram;
    gl::Program shadowProgram;
    // One row for each palette of the PaletteTable.
    std::optional<gl::Texture> palettes;
    std::unordered_map<std::shared_ptr<const Mesh>, Batch> batches;
};

}  // namespace engine
