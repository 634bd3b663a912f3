#include "engine/render/quad_list.h"

#include <glm/packing.hpp>
#include <tuple>

namespace engine {
namespace {

std::uint32_t PackedColor(const Quad& quad) {
    const Color& color = quad.color;
    return glm::packUnorm4x8({color.r * color.a, color.g * color.a, color.b * color.a, quad.additive ? 0 : color.a});
}

// `side` is -1 or 1.
float PictureCoordinate(float side, float tiles) { return tiles > 0 ? side * tiles / 2 : (side + 1) / 2; }

}  // namespace

bool QuadList::Key::operator<(const Key& other) const {
    return std::tie(stage, order, surface->number) < std::tie(other.stage, other.order, other.surface->number);
}

void QuadList::Begin(const View& newView) {
    view = &newView;
    for (auto& [key, batch] : batches) batch.clear();
}

void QuadList::Add(const Key& key, const Quad& quad) {
    if (key.surface == nullptr || !view->Sees(quad.center, glm::length(quad.toRight) + glm::length(quad.toTop))) return;

    const std::uint32_t color = PackedColor(quad);
    const auto corner = [&](float across, float up) {
        return Vertex{quad.center + across * quad.toRight + up * quad.toTop,
                      {PictureCoordinate(across, quad.tiles.x), PictureCoordinate(-up, quad.tiles.y)},
                      color};
    };
    Batch& batch = batches[key];
    batch.insert(batch.end(),
                 {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)});
}

}  // namespace engine
