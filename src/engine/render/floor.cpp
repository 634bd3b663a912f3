/*
 * Reads a floor's settings and adds it as one quad along its object's x and z axes.
 */
#include "engine/render/floor.h"

#include "engine/core/settings.h"
#include "engine/render/quad_list.h"
#include "engine/scene/object.h"

namespace engine {

void Floor::Configure(Settings& settings) {
    size = settings.Require<Vec2>("size");
    settings.Read("tile", tile);
    settings.Read("decal", decal);
    // The tile must be read before this: if either of its sides is not 0, the surface is asked for
    // as a repeating one.
    surface = &ReadSurface(settings, tile != Vec2(0));
}

void Floor::AddQuads(QuadList& quads) const {
    const Mat4 toWorld = Self().WorldMatrix();
    const Vec3 across = toWorld[0] * size.x;
    const Vec3 along = toWorld[2] * size.y;
    // Lengths are measured after scaling, so a larger scale brings more copies, not larger ones.
    const Vec2 tiles = Unscale({glm::length(across), glm::length(along), 0}, {tile, 0});
    quads.Add({decal > 0 ? Stage::Decal : Stage::Ground, decal, surface},
              {.center = toWorld[3], .toRight = across / 2.0f, .toTop = along / 2.0f, .tiles = tiles});
}

}  // namespace engine
