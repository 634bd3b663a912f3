/*
 * Builds rotations from angles or a direction, and reads angles back from where a rotation sends
 * the three axes.
 */
#include "engine/core/math.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

Quat FromEuler(Vec3 angles) {
    const Vec3 radians = glm::radians(angles);
    return glm::angleAxis(radians.y, Axis::Up) * glm::angleAxis(radians.x, Axis::Right) *
           glm::angleAxis(radians.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 right = rotation * Axis::Right;
    const Vec3 up = rotation * Axis::Up;
    const Vec3 forward = rotation * Axis::Forward;
    const float level = std::hypot(forward.x, forward.z);
    // A positive pitch tips +z downwards, hence the minus: at 90 degrees forward is (0, -1, 0).
    const float pitch = glm::degrees(std::atan2(-forward.y, level));
    // Straight up or down, yaw and roll turn about the same axis; yaw takes it all.
    if (level <= ShortestDirection) return {pitch, glm::degrees(std::atan2(-right.z, right.x)), 0};
    // Both parts carry the same factor, the cosine of the pitch, which cancels out and leaves the
    // roll.
    return {pitch, YawOf(forward), glm::degrees(std::atan2(right.y, up.y))};
}

Quat LookRotation(Vec3 direction) {
    const float pitch = glm::degrees(std::atan2(-direction.y, std::hypot(direction.x, direction.z)));
    return FromEuler({pitch, YawOf(direction), 0});
}

// Near-equal rotations are mixed linearly by slerp, which shortens the result a little.
Quat Blend(Quat from, Quat to, float fraction) { return glm::normalize(glm::slerp(from, to, fraction)); }

}  // namespace engine
