// A level rectangle of ground, or a decal on it. Its pattern moves with the object but keeps its size at any scale.
#pragma once

#include "engine/render/flat_renderer.h"

namespace engine {

class Floor final : public FlatRenderer {
public:
    void Configure(Settings& settings) override;
    void AddQuads(QuadList& quads) const override;

private:
    const Surface* surface = nullptr;
    // Along x and z, before scaling.
    Vec2 size{1};
    // The world size of one copy of the picture; along an axis where it is 0, one copy is stretched over the floor.
    Vec2 tile{0};
    // Above 0, it is blended over the ground and over the decals of lower numbers.
    int decal = 0;
};

}  // namespace engine
