// Draws what one camera sees into the bound framebuffer: ground, meshes, shadows, outlines, then sprites and particles.
#pragma once

#include "engine/render/mesh_pass.h"
#include "engine/render/quad_pass.h"

namespace engine {

class Camera;

class WorldPass {
public:
    WorldPass();

    void Draw(const Camera& camera, DrawStats& stats);

private:
    // What holds for the whole of one camera's picture.
    struct Shot {
        View view;
        const Outline* outline;
        const Light* sun;
    };

    void GatherFlats(const Camera& camera, const Shot& shot);
    void GatherMeshes(const Camera& camera, const Shot& shot);
    void Gather(const MeshRenderer& renderer, const Shot& shot);
    void AddSoftShadow(Vec3 center, float radius);

    MeshPass meshes;
    QuadPass quadPass;
    QuadList quads;
    const Surface* softShadow;
};

}  // namespace engine
