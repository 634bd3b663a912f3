// The flat geometry of the canvas: upright rectangles, and the maps between one element's plane and another's.
#pragma once

#include <cmath>

#include "engine/core/math.h"

namespace engine {

struct Area {
    Vec2 min{0};
    Vec2 max{0};

    static Area Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }

    // (0, 0) is the bottom left corner, (1, 1) the top right.
    Vec2 At(Vec2 share) const { return min + Size() * share; }

    // The largest area of those proportions that lies within this one, and the smallest that covers it.
    Area Holding(Vec2 shape) const {
        return Around(Center(), shape * glm::min(Size().x / shape.x, Size().y / shape.y));
    }
    Area CoveredBy(Vec2 shape) const {
        return Around(Center(), shape * glm::max(Size().x / shape.x, Size().y / shape.y));
    }

    bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    }
};

// Where a plane's two axes and its origin land in another plane.
struct PlaneMap {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static PlaneMap Upright(Vec2 origin, Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, origin}; }

    Vec2 Direction(Vec2 direction) const { return x * direction.x + y * direction.y; }
    Vec2 operator()(Vec2 point) const { return origin + Direction(point); }

    // First `inner`, then this.
    PlaneMap operator*(const PlaneMap& inner) const {
        return {Direction(inner.x), Direction(inner.y), (*this)(inner.origin)};
    }

    // Negative for a mirror image.
    float AreaScale() const { return x.x * y.y - x.y * y.x; }

    // Whether the plane is squashed to a line or a point, as at the start of a pop-in.
    bool IsCollapsed() const { return !std::isnormal(AreaScale()); }

    // The inverse of a collapsed map takes everything to the origin.
    PlaneMap Inverse() const {
        const float scale = IsCollapsed() ? 0 : 1 / AreaScale();
        PlaneMap inverse{Vec2(y.y, -x.y) * scale, Vec2(-y.x, x.x) * scale};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }
};

}  // namespace engine
