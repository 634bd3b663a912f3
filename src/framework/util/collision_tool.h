// Points and boxes in the ground plane (x, z), and ways of pushing an object out of a box.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Object;
class TriggerBox;
}  // namespace engine

namespace ravlo {

struct CollisionTool {
    using Vec3 = engine::Vec3;

    // The border counts as inside.
    static bool IsPointInHorizontalPlane(Vec3 point, Vec3 cubePosition, Vec3 cubeSize);
    static Vec3 GetClosestPointOnHorizontalPlane(Vec3 point, Vec3 cubePosition, Vec3 cubeSize);
    // Boxes that only touch do not intersect.
    static bool IntersectsInHorizontalPlane(const engine::Bounds& bounds1, const engine::Bounds& bounds2);

    // Moves the object to the nearest point of the collider, taken unturned at `boxCenter`, and a step further the same
    // way. One that is within the box stays where it is. Always true.
    static bool MyCheckAndCorrectPointBoxCollision(engine::Object& object, Vec3 boxCenter,
                                                   const engine::TriggerBox& collider);

    // These three move their first object out by the shortest way, and say whether it had to move.
    static bool CollisionCorrectionBoxByBox(engine::Object& squareA, const engine::Object& squareB,
                                            const engine::TriggerBox& colliderA, const engine::TriggerBox& colliderB);
    static bool CollisionCorrectionBoxByPoint(engine::Object& transA, Vec3 rectangleCenter,
                                              const engine::TriggerBox& collider);
    static bool CheckAndCorrectPointBoxCollision(engine::Object& object, const engine::TriggerBox& collider,
                                                 Vec3 boxCenter, Vec3 boxSize, engine::Quat rotation);
};

}  // namespace ravlo
