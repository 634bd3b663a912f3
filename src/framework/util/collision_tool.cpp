/*
 * Tests points and boxes in the ground plane and moves objects out of boxes. Three of the
 * corrections reduce their case to one point against one box and leave the rest to PushOut; they
 * differ in where the point, centre, size and turn come from. MyCheckAndCorrectPointBoxCollision
 * works from the collider's closest point instead.
 */
#include "framework/util/collision_tool.h"

#include <glm/ext/quaternion_common.hpp>

#include "engine/physics/trigger_box.h"

namespace ravlo {
namespace {

using engine::Bounds;
using engine::NoRotation;
using engine::Object;
using engine::TriggerBox;
using engine::Vec3;

constexpr float PushStep = 1.5f;

// Moves the object out through the nearest side. With a size of 4 by 2 and the point 1.5 along x
// and 0.2 along z from the centre, the depths are 0.5 and 0.8, so it moves 0.5 along x, just onto
// the border.
bool PushOut(Object& object, Vec3 point, Vec3 center, Vec3 size, engine::Quat rotation = NoRotation) {
    // The conjugate of a unit quaternion undoes its turn, so the depths are measured along the
    // box's own axes.
    const Vec3 offset = glm::conjugate(rotation) * (point - center);
    const Vec3 depth = size / 2.0f - glm::abs(offset);
    // Height plays no part, and a point on the border is already out.
    if (depth.x <= 0 || depth.z <= 0) return false;
    const Vec3 way =
        depth.x < depth.z ? Vec3(std::copysign(depth.x, offset.x), 0, 0) : Vec3(0, 0, std::copysign(depth.z, offset.z));
    object.SetPosition(object.Position() + rotation * way);
    return true;
}

}  // namespace

bool CollisionTool::IsPointInHorizontalPlane(Vec3 point, Vec3 cubePosition, Vec3 cubeSize) {
    // Clamping leaves a coordinate within the range unchanged, so an exact comparison will do.
    return GetClosestPointOnHorizontalPlane(point, cubePosition, cubeSize) == point;
}

Vec3 CollisionTool::GetClosestPointOnHorizontalPlane(Vec3 point, Vec3 cubePosition, Vec3 cubeSize) {
    const Vec3 clamped = glm::clamp(point, cubePosition - cubeSize / 2.0f, cubePosition + cubeSize / 2.0f);
    return {clamped.x, point.y, clamped.z};
}

bool CollisionTool::IntersectsInHorizontalPlane(const Bounds& bounds1, const Bounds& bounds2) {
    return bounds1.min.x < bounds2.max.x && bounds2.min.x < bounds1.max.x && bounds1.min.z < bounds2.max.z &&
           bounds2.min.z < bounds1.max.z;
}

bool CollisionTool::MyCheckAndCorrectPointBoxCollision(Object& object, Vec3 boxCenter, const TriggerBox& collider) {
    const Vec3 closest = collider.ShapeAt(boxCenter, NoRotation).ClosestPoint(object.Position());
    const Vec3 direction = engine::Normalized(closest - object.Position());
    object.SetPosition(closest + Vec3(direction.x, 0, direction.z) * PushStep);
    return true;
}

bool CollisionTool::CollisionCorrectionBoxByBox(Object& squareA, const Object& squareB, const TriggerBox& colliderA,
                                                const TriggerBox& colliderB) {
    const Bounds a = colliderA.ShapeAt(squareA.Position(), squareA.Rotation()).Enclosure();
    const Bounds b = colliderB.ShapeAt(squareB.Position(), squareB.Rotation()).Enclosure();
    // Two upright boxes overlap just when the centre of one lies in a box of their summed sizes
    // around the other: widths of 2 and 4 with centres 2.5 apart overlap by 0.5.
    return PushOut(squareA, a.Center(), b.Center(), a.Size() + b.Size());
}

bool CollisionTool::CollisionCorrectionBoxByPoint(Object& transA, Vec3 rectangleCenter, const TriggerBox& collider) {
    return PushOut(transA, transA.Position(), rectangleCenter, collider.WorldBounds().Size());
}

bool CollisionTool::CheckAndCorrectPointBoxCollision(Object& object, const TriggerBox& collider, Vec3 boxCenter,
                                                     Vec3 boxSize, engine::Quat rotation) {
    return PushOut(object, object.Position(), boxCenter, boxSize * collider.Self().WorldScale(), rotation);
}

}  // namespace ravlo
