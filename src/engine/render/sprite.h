// A picture in the world. Meshes and the ground hide it; among sprites and particles, the higher order is on top.
#pragma once

#include "engine/core/color.h"
#include "engine/render/flat_renderer.h"

namespace engine {

class Sprite final : public FlatRenderer {
public:
    void Configure(Settings& settings) override;
    void AddQuads(QuadList& quads) const override;

    // Its width and height in the world.
    Vec2 WorldSize() const;

    // Before scaling.
    Vec2 size{1};
    // The point of the picture that lies at the object, from (0, 0) at the bottom left to (1, 1).
    Vec2 pivot{0.5f};
    Facing facing = Facing::Upright;
    Color color = White;
    bool additive = false;
    int order = 0;
    // Brings it so much nearer to the camera, out of the ground or the mesh that it would otherwise cut into.
    float lift = 0.05f;

private:
    const Surface* surface = nullptr;
};

}  // namespace engine
