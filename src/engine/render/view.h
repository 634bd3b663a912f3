// What a camera sees at one moment: its matrices, and the test that culls what lies outside.
#pragma once

#include <array>

#include "engine/core/math.h"

namespace engine {

class View {
public:
    View(Vec3 position, Quat rotation, const Mat4& projection);

    // Whether any part of the sphere may be in sight.
    bool Sees(Vec3 center, float radius) const {
        for (const Vec4& plane : planes) {
            if (glm::dot(Vec3(plane), center) + plane.w < -radius) return false;
        }
        return true;
    }

    // The direction in which a point can move toward the camera without moving on the screen.
    Vec3 Toward(Vec3 point) const { return isPerspective ? Normalized(position - point) : -forward; }

    Vec3 position;
    Vec3 right;
    Vec3 up;
    Vec3 forward;
    Mat4 worldToClip;

private:
    std::array<Vec4, 6> planes{};
    bool isPerspective;
};

}  // namespace engine
