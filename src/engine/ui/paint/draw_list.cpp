/*
 * Fans convex polygons into triangles appended to one shared vertex and index list, and opens a
 * new batch only when the source differs from that of the last one. Indices count from the start
 * of the whole vertex list, so a batch is just a range of indices.
 */
#include "engine/ui/paint/draw_list.h"

namespace engine {

void DrawList::Clear() {
    vertices.clear();
    indices.clear();
    batches.clear();
}

// A polygon with soft edges is a slightly smaller one, ringed by a fringe that fades to nothing.
void DrawList::Add(const Polygon& polygon, Source source, const PlaneMap& screenToUv, Rgba color) {
    if (batches.empty() || batches.back().source != source) batches.push_back({source, indices.size()});

    const bool isSoft = polygon.HasSoftEdge();
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const auto count = static_cast<std::uint32_t>(polygon.Corners().size());
    // A soft polygon has two vertices to a corner, the inner one first: with four corners,
    // inner(1) is first + 2 and inner(4) wraps round to first.
    const auto inner = [&](std::uint32_t corner) { return first + corner % count * (isSoft ? 2 : 1); };
    const auto addVertex = [&](Vec2 position, Rgba rgba) {
        vertices.push_back({position, screenToUv(position), rgba});
    };

    for (std::uint32_t i = 0; i < count; ++i) {
        const auto [position, startsSoftEdge] = polygon.Corners()[i];
        const Vec2 fringe = isSoft ? polygon.Fringe(i) : Vec2(0);
        addVertex(position - fringe, color);
        if (isSoft) addVertex(position + fringe, {});

        const std::uint32_t here = inner(i);
        const std::uint32_t next = inner(i + 1);
        if (i >= 1 && i + 1 < count) indices.insert(indices.end(), {first, here, next});
        // Two triangles fill the ring along this edge; a hard edge gets none.
        if (startsSoftEdge) indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next});
    }
    batches.back().indexCount = indices.size() - batches.back().firstIndex;
}

}  // namespace engine
