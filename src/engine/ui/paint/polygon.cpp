/*
 * Cuts a convex polygon by half planes and works out how far its soft edges reach outwards. Reset
 * lays down four hard corners, and each Apply then rebuilds the list in `kept` and swaps it in,
 * which reuses the memory of both. The corners must stay anticlockwise, because Outward takes the
 * right-hand side of an edge as the outside.
 */
#include "engine/ui/paint/polygon.h"

#include <algorithm>

namespace engine {
namespace {

// Corners this close to a cut, in pixels, lie on it. Without the allowance a cut could leave an edge of no length.
constexpr float OnTheLine = 0.01f;
constexpr float HalfPixel = 0.5f;

// Edges that turn by less (the sine of the angle) count as one line.
constexpr float LeastTurn = 0.05f;

Vec2 Outward(Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    return Vec2(along.y, -along.x) / std::max(glm::length(along), OnTheLine);
}

}  // namespace

// Maps the direction along the line and rebuilds the normal from it, since an uneven scale would
// tilt a mapped normal. A mirrored plane swaps the sides, which the sign of the area scale makes
// good.
Cut Cut::Mapped(const PlaneMap& map) const {
    const Vec2 along = map.Direction({inward.y, -inward.x});
    return {map(point), glm::normalize(Vec2(-along.y, along.x)) * std::copysign(1.0f, map.AreaScale()), soft};
}

void Polygon::Reset(const Area& area, const PlaneMap& toScreen) {
    corners = {{toScreen(area.min)},
               {toScreen({area.max.x, area.min.y})},
               {toScreen(area.max)},
               {toScreen({area.min.x, area.max.y})}};
    // Mirroring turns the order clockwise. The flags can be reversed along with the corners
    // because all edges are still hard.
    if (toScreen.AreaScale() < 0) std::ranges::reverse(corners);
}

void Polygon::Apply(const Cut& cut) {
    kept.clear();
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Corner& from = corners[i];
        const Vec2 to = corners[(i + 1) % corners.size()].position;
        const float fromDepth = cut.Depth(from.position);
        const float toDepth = cut.Depth(to);
        const bool leaves = fromDepth > OnTheLine && toDepth < -OnTheLine;
        const bool enters = fromDepth < -OnTheLine && toDepth > OnTheLine;
        // The edge lies on the cut or beyond it, so what leaves this corner, if it is kept, is the
        // new edge.
        const bool followsCut = fromDepth <= OnTheLine && toDepth <= OnTheLine;

        if (fromDepth >= -OnTheLine) kept.push_back({from.position, followsCut ? cut.soft : from.soft});
        if (leaves || enters) {
            // With depths of 3 and -1 the crossing lies 3 / 4 of the way along.
            const Vec2 crossing = glm::mix(from.position, to, fromDepth / (fromDepth - toDepth));
            kept.push_back({crossing, leaves ? cut.soft : from.soft});
        }
    }
    corners.swap(kept);
}

bool Polygon::HasSoftEdge() const { return std::ranges::any_of(corners, &Corner::soft); }

Vec2 Polygon::Fringe(std::size_t corner) const {
    const Corner& before = corners[(corner + corners.size() - 1) % corners.size()];
    const Corner& here = corners[corner];
    const Vec2 first = Outward(before.position, here.position);
    const Vec2 second = Outward(here.position, corners[(corner + 1) % corners.size()].position);
    const Vec2 distances{before.soft ? HalfPixel : 0, here.soft ? HalfPixel : 0};

    // Applied to a step, this gives how far it moves each of the two edges outwards, so its
    // inverse finds the step for the wanted distances. At a square corner with both edges soft
    // that is half a pixel along each normal.
    const PlaneMap toDistances{{first.x, second.x}, {first.y, second.y}};
    // Edges almost in line would make the inverse huge or undefined, so the two steps are
    // averaged.
    if (std::abs(toDistances.AreaScale()) < LeastTurn) return (first * distances.x + second * distances.y) / 2.0f;
    return toDistances.Inverse()(distances);
}

}  // namespace engine
