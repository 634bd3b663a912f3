// A convex polygon on the screen. Masks, fills and round corners are all made by cutting rectangles with straight
// lines, so none of them interrupts a batch.
#pragma once

#include <span>
#include <vector>

#include "engine/ui/geometry.h"

namespace engine {

// Keeps what lies on the side that `inward` points to.
struct Cut {
    Vec2 point{0};
    Vec2 inward{0};
    bool soft = false;  // the edge that it leaves is anti-aliased

    float Depth(Vec2 other) const { return glm::dot(other - point, inward); }

    // The same cut in the plane that `map` leads to.
    Cut Mapped(const PlaneMap& map) const;
};

class Polygon {
public:
    struct Corner {
        Vec2 position{0};
        bool soft = false;  // of the edge to the next corner
    };

    void Reset(const Area& area, const PlaneMap& toScreen);
    void Apply(const Cut& cut);

    bool IsEmpty() const { return corners.size() < 3; }
    bool HasSoftEdge() const;

    // Anticlockwise.
    std::span<const Corner> Corners() const { return corners; }

    // The step from a corner that moves its soft edges half a pixel outwards and leaves its hard ones in place.
    Vec2 Fringe(std::size_t corner) const;

private:
    std::vector<Corner> corners;
    std::vector<Corner> kept;
};

}  // namespace engine
