// A box that is turned about the vertical only: the one shape that contacts and queries know.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct UprightBox {
    Vec3 center{0};
    Vec3 halfSize{0};
    // Its own +z, as a level unit vector.
    Vec3 forward = Axis::Forward;

    Vec3 Right() const { return {forward.z, 0, -forward.x}; }
    // Half of its extent along a level unit vector.
    float ReachAlong(Vec3 direction) const;

    // Boxes that only touch count as overlapping.
    bool Overlaps(const UprightBox& other) const;
    // A point inside the box is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const;
    Bounds Enclosure() const;
};

}  // namespace engine
