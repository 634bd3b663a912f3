/*
 * Does its geometry by projecting onto level directions: reaches along them decide overlap and
 * enclosure, and the closest point is a clamp in the box's own axes. `forward` must be level and
 * of unit length, since nothing here normalises it and Right is derived from it.
 */
#include "engine/physics/upright_box.h"

#include <initializer_list>

namespace engine {

float UprightBox::ReachAlong(Vec3 direction) const {
    return halfSize.x * std::abs(glm::dot(Right(), direction)) + halfSize.z * std::abs(glm::dot(forward, direction));
}

// Two boxes are apart exactly when the normal of some face separates them.
bool UprightBox::Overlaps(const UprightBox& other) const {
    const Vec3 offset = other.center - center;
    // Both boxes stand upright, so height is one plain comparison and only four level normals
    // remain.
    if (std::abs(offset.y) > halfSize.y + other.halfSize.y) return false;
    for (const Vec3 normal : {forward, Right(), other.forward, other.Right()}) {
        if (std::abs(glm::dot(offset, normal)) > ReachAlong(normal) + other.ReachAlong(normal)) return false;
    }
    return true;
}

Vec3 UprightBox::ClosestPoint(Vec3 point) const {
    const Vec3 offset = point - center;
    const Vec3 local{glm::dot(offset, Right()), offset.y, glm::dot(offset, forward)};
    // With a half size of 1, a local x of 3 gives -2; a point inside gives 0 and comes back
    // unmoved.
    const Vec3 inward = glm::clamp(local, -halfSize, halfSize) - local;
    return point + Right() * inward.x + Axis::Up * inward.y + forward * inward.z;
}

Bounds UprightBox::Enclosure() const {
    const Vec3 reach{ReachAlong(Axis::Right), halfSize.y, ReachAlong(Axis::Forward)};
    return {center - reach, center + reach};
}

}  // namespace engine
