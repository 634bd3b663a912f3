// Vectors and rotations. Space is left-handed: +x right, +y up, +z forward. Angles are in degrees.
#pragma once

#include <cmath>
#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <glm/ext/vector_int2.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IVec2 = glm::ivec2;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

inline constexpr Quat NoRotation{1, 0, 0, 0};

// A vector no longer than this has no direction.
inline constexpr float ShortestDirection = 1e-5f;

// The unit vector along `vector`, or zero when it is too short to have a direction.
template <class Vector>
Vector Normalized(Vector vector) {
    const float length = glm::length(vector);
    return length > ShortestDirection ? vector / length : Vector(0);
}

// Divides part by part; where the scale is 0 the answer is 0.
inline Vec3 Unscale(Vec3 vector, Vec3 scale) {
    for (int i = 0; i < 3; ++i) vector[i] = scale[i] != 0 ? vector[i] / scale[i] : 0;
    return vector;
}

// The value a share of the way from one to the other.
inline float Mix(float from, float to, float share) { return from * (1 - share) + to * share; }
inline Vec2 Mix(Vec2 from, Vec2 to, float share) { return glm::mix(from, to, share); }
inline Vec3 Mix(Vec3 from, Vec3 to, float share) { return glm::mix(from, to, share); }

// False if any part is infinite or not a number.
template <class Vector>
bool IsFinite(Vector vector) {
    return vector * 0.0f == Vector(0);
}

inline float YawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

inline Vec3 DirectionOfYaw(float yaw) { return {std::sin(glm::radians(yaw)), 0, std::cos(glm::radians(yaw))}; }

// Euler angles are (pitch, yaw, roll), applied roll first, then pitch, then yaw.
Quat FromEuler(Vec3 angles);
// Each angle comes back within [-180, 180].
Vec3 ToEuler(Quat rotation);

// The rotation without roll that turns +z to `direction`.
Quat LookRotation(Vec3 direction);

// The rotation by YawOf(direction) about +y, found without trigonometry.
inline Quat YawRotation(Vec3 direction) {
    const float length = std::sqrt(direction.x * direction.x + direction.z * direction.z);
    if (length <= ShortestDirection) return NoRotation;
    // Both pairs point along the half angle; the one taken is free of cancellation.
    const Vec2 half =
        direction.z >= 0 ? Vec2(length + direction.z, direction.x) : Vec2(direction.x, length - direction.z);
    const Vec2 unit = glm::normalize(half);
    return {unit.x, 0, unit.y, 0};
}

// The rotation a fraction of the shorter way from one to the other.
Quat Blend(Quat from, Quat to, float fraction);

// A box whose faces are parallel to the axes.
struct Bounds {
    Vec3 min{0};
    Vec3 max{0};

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    bool Contains(Vec3 point) const { return ClosestPoint(point) == point; }
    Bounds Joined(const Bounds& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

}  // namespace engine
