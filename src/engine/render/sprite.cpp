#include "engine/render/sprite.h"

#include "engine/core/settings.h"
#include "engine/render/quad_list.h"
#include "engine/scene/object.h"

namespace engine {

void Sprite::Configure(Settings& settings) {
    surface = &ReadSurface(settings);
    size = settings.Require<Vec2>("size");
    ReadFacing(settings, facing);
    settings.Read("pivot", pivot);
    settings.Read("color", color);
    settings.Read("additive", additive);
    settings.Read("order", order);
    settings.Read("lift", lift);
}

Vec2 Sprite::WorldSize() const {
    const Vec3 scale = glm::abs(Self().WorldScale());
    return size * Vec2(scale.x, facing == Facing::Up ? scale.z : scale.y);
}

void Sprite::AddQuads(QuadList& quads) const {
    const View& view = quads.Viewpoint();
    const Mat4 toWorld = Self().WorldMatrix();
    const PictureAxes axes = PictureAxes::Of(facing, toWorld, view);
    const Vec2 offset = (0.5f - pivot) * size;
    const Vec3 center = Vec3(toWorld[3]) + axes.right * offset.x + axes.top * offset.y;
    quads.Add({Stage::Sprite, order, surface}, {.center = center + view.Toward(center) * lift * glm::length(axes.right),
                                                .toRight = axes.right * size.x / 2.0f,
                                                .toTop = axes.top * size.y / 2.0f,
                                                .color = color,
                                                .additive = additive});
}

}  // namespace engine
