/*
 * Turns outlines, profiles and curves into triangles whose corners carry the normals used for
 * shading. Lathe, Ball and Tube lay out closed rings of corners with Around and hand them to Join,
 * which relies on their order to make the triangles face outwards. Box and Prism pass flat faces
 * to AddFace, which settles the winding from the normals, while Fin winds its own. Prism and Fin
 * first put their outline in anticlockwise order, because the ear test, the wall normals and the
 * fan depend on it.
 */
#include "engine/assets/model/shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/math.h"

namespace engine::shapes {
namespace {

using glm::vec2;
using glm::vec3;
using Ring = std::vector<Corner>;

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Tiny = 1e-6f;
// How far a fin's rim normals lean towards its face.
constexpr float RimLean = 0.55f;

float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

// Side 0 points along the second axis, and of 4 sides, side 1 gives (1, 0). Ball also uses this
// for latitudes, where side 0 is the top pole.
vec2 Around(int side, int sides) {
    const float angle = 2 * Pi * static_cast<float>(side) / static_cast<float>(sides);
    return {std::sin(angle), std::cos(angle)};
}

// Needs at least one ring, and equally many corners in each. Triangles face outwards only if the
// rings run from the top down and their corners follow Around. Where a ring has shrunk to a point,
// one of the two triangles on each side has no area.
Shape Join(const std::vector<Ring>& rings) {
    Shape shape{.bands = static_cast<int>(rings.size()) - 1};
    for (int band = 0; band < shape.bands; ++band) {
        const Ring &first = rings[band], &second = rings[band + 1];
        const int sides = static_cast<int>(first.size());
        for (int side = 0; side < sides; ++side) {
            const int next = (side + 1) % sides;
            shape.triangles.push_back({{first[side], second[side], second[next]}, band, side});
            shape.triangles.push_back({{first[side], second[next], first[next]}, band, side});
        }
    }
    return shape;
}

// Adds a convex face, wound to agree with its normals.
void AddFace(Shape& shape, std::initializer_list<Corner> face, int band = 0, int side = 0) {
    for (const Corner* corner = face.begin() + 1; corner + 1 != face.end(); ++corner) {
        Corner a = *face.begin(), b = corner[0], c = corner[1];
        const vec3 winding = glm::cross(b.position - a.position, c.position - a.position);
        // Box and Prism list opposite faces in the same corner order, so without this swap some
        // would face inwards.
        if (glm::dot(winding, a.normal + b.normal + c.normal) < 0) std::swap(b, c);
        shape.triangles.push_back({{a, b, c}, band, side});
    }
}

// The outward normal of a profile that runs from the top down, as (radial, axial).
vec2 ProfileNormal(std::span<const ProfilePoint> profile, size_t i) {
    const auto at = [&](size_t k) { return vec2(profile[k].radius, profile[k].height); };
    // An end point has one neighbour, so the missing side adds nothing to the tangent. The crease
    // at a doubled point needs Normalized to give zero for a zero vector.
    const vec2 before = i > 0 ? Normalized(at(i) - at(i - 1)) : vec2(0);
    const vec2 after = i + 1 < profile.size() ? Normalized(at(i + 1) - at(i)) : vec2(0);
    const vec2 tangent = Normalized(before + after);
    // The surface closes over a blunt pole, so its normal must lie along the axis or the sides
    // would shade it differently. From (0, 1) to (1, 0.5) the tangent is about (0.89, -0.45),
    // which gives (0, 1). A steep tip such as a cone's keeps its slanted normals.
    const bool bluntPole = profile[i].radius == 0 && std::abs(tangent.x) > std::abs(tangent.y);
    return bluntPole ? vec2(0, std::copysign(1.f, tangent.x)) : vec2(-tangent.y, tangent.x);
}

// Blends neighbouring points until one is left, so the curve can have any number of control points
// from one up. A `t` outside 0 to 1 extends the curve, which Tube needs for the tangent at its
// ends.
vec3 OnCurve(std::span<const vec3> curve, float t) {
    std::vector<vec3> points(curve.begin(), curve.end());
    for (size_t left = points.size() - 1; left > 0; --left) {
        for (size_t i = 0; i < left; ++i) points[i] += (points[i + 1] - points[i]) * t;
    }
    return points[0];
}

// The unit vector square to `tangent` that is nearest to `wanted`.
vec3 SquareTo(vec3 tangent, vec3 wanted) {
    // A `wanted` that runs almost along the tangent leaves too little to normalize. A unit tangent
    // cannot lie along both y and z, so one of the other two then serves.
    for (const vec3 candidate : {wanted, vec3(0, 1, 0), vec3(0, 0, 1)}) {
        const vec3 square = candidate - tangent * glm::dot(candidate, tangent);
        if (glm::length(square) > 0.01f) return Normalized(square);
    }
    return wanted;
}

std::vector<vec2> Anticlockwise(std::span<const vec2> outline) {
    std::vector<vec2> points(outline.begin(), outline.end());
    float area = 0;
    // The sum is twice the signed area, and is negative for a clockwise outline.
    for (size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    if (area < 0) std::ranges::reverse(points);
    return points;
}

// Clips ears. An outline that crosses itself runs out of them and is left partly open.
std::vector<std::array<vec2, 3>> Triangulate(std::vector<vec2> points) {
    std::vector<std::array<vec2, 3>> triangles;
    // `misses` counts the corners refused since the last cut; a full round without an ear ends the
    // loop. A square loses two corners and gives two triangles.
    for (size_t i = 0, misses = 0; points.size() >= 3 && misses < points.size();) {
        const size_t count = points.size();
        const vec2 a = points[(i + count - 1) % count], b = points[i], c = points[(i + 1) % count];
        const auto inside = [&](vec2 p) {
            return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                   Cross(a - c, p - c) >= 0;
        };
        // Expects anticlockwise points, where a negative turn marks a hollow corner. A straight
        // corner counts as an ear, so it is cut away with a flat triangle instead of stalling the
        // loop.
        if (Cross(b - a, c - b) >= 0 && std::ranges::none_of(points, inside)) {
            triangles.push_back({a, b, c});
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
            misses = 0;
        } else {
            ++i, ++misses;
        }
        // After a cut, `i` already stands on the next corner and only has to wrap if the last one
        // was removed.
        i %= points.size();
    }
    return triangles;
}

}  // namespace

Shape Lathe(std::span<const ProfilePoint> profile, int sides) {
    // ProfileNormal and Join both assume a profile that runs downwards. For one that runs upwards,
    // -1 flips the normals and mirrors x, which reverses the order of the corners so that the
    // triangles still face outwards.
    const float direction = profile.front().height < profile.back().height ? -1 : 1;
    std::vector<Ring> rings(profile.size());
    for (size_t i = 0; i < profile.size(); ++i) {
        const auto [radius, height, zigzag] = profile[i];
        const vec2 normal = ProfileNormal(profile, i) * direction;
        for (int side = 0; side < sides; ++side) {
            const vec2 out = Around(side, sides) * vec2(direction, 1);
            // Even corners go up and odd ones down, so with an odd number of sides the last and
            // the first both go up. The normals take no account of the zigzag.
            rings[i].push_back({{radius * out.x, height + (side % 2 ? -zigzag : zigzag), radius * out.y},
                                {normal.x * out.x, normal.y, normal.x * out.y},
                                static_cast<int>(i)});
        }
    }
    return Join(rings);
}

Shape Ball(int sides, int rings, float roundness) {
    const auto power = [](vec3 v, float exponent) {
        // Values near zero are cleared first because a small exponent would inflate them. In
        // floats the sine at the bottom pole is around 1e-7, and 1e-7 to the power 0.1 is about
        // 0.2, which would leave a hole there.
        for (int axis = 0; axis < 3; ++axis) {
            v[axis] = std::abs(v[axis]) < Tiny ? 0 : std::copysign(std::pow(std::abs(v[axis]), exponent), v[axis]);
        }
        return v;
    };
    std::vector<Ring> grid(rings + 1);
    for (int ring = 0; ring <= rings; ++ring) {
        const vec2 latitude = Around(ring, 2 * rings);
        for (int side = 0; side < sides; ++side) {
            const vec2 out = Around(side, sides) * latitude.x;
            const vec3 point(out.x, latitude.y, out.y);
            // With roundness 0.5, a point at (0.71, 0.71) moves out to (0.84, 0.84) while those on
            // the axes stay at 1. The exponent 2 - roundness keeps the normal square to that
            // changed surface; at roundness 1 it equals the position.
            grid[ring].push_back({power(point, roundness), Normalized(power(point, 2 - roundness)), ring});
        }
    }
    return Join(grid);
}

Shape Tube(std::span<const vec3> curve, std::span<const TubeRing> rings, int sides, vec3 across, float width) {
    constexpr float Step = 0.01f;
    // Shaded as the lathe that the tube would be if it were laid straight.
    std::vector<ProfilePoint> profile;
    vec3 previous = OnCurve(curve, rings.front().along);
    for (const TubeRing& ring : rings) {
        const vec3 centre = OnCurve(curve, ring.along);
        // Height falls by the straight distance between ring centres, so the profile runs
        // downwards as ProfileNormal expects. Two rings at the same `along` get the same height
        // and form a flat cap.
        profile.push_back({ring.radius, profile.empty() ? 0 : profile.back().height - glm::length(centre - previous)});
        previous = centre;
    }
    std::vector<Ring> grid(rings.size());
    for (size_t i = 0; i < rings.size(); ++i) {
        const auto [along, radius] = rings[i];
        const vec3 centre = OnCurve(curve, along);
        const vec3 tangent = Normalized(OnCurve(curve, along + Step) - OnCurve(curve, along - Step));
        // Each ring starts from the previous ring's `across`, which keeps the section from
        // twisting suddenly along a bend.
        across = SquareTo(tangent, across);
        const vec3 up = glm::cross(tangent, across);
        const vec2 normal = ProfileNormal(profile, i);
        for (int side = 0; side < sides; ++side) {
            const vec2 out = Around(side, sides);
            grid[i].push_back({centre + radius * (width * out.x * across + out.y * up),
                               normal.x * Normalized(out.x * across + width * out.y * up) - normal.y * tangent,
                               static_cast<int>(i)});
        }
    }
    return Join(grid);
}

Shape Box(vec3 size, float bevel) {
    // The bevel is limited to half the shortest side, so the core never turns inside out: size (2,
    // 4, 6) with bevel 5 uses 1 and leaves (0, 1, 2).
    const vec3 core = size / 2.f - std::min({bevel, size.x / 2, size.y / 2, size.z / 2});
    // Each corner of the box has a point on each of its three faces.
    const auto point = [&](vec3 corner, int face) {
        Corner result{core * corner, vec3(0), corner.y > 0 ? 0 : 1};
        result.position[face] = size[face] / 2 * corner[face];
        result.normal[face] = corner[face];
        return result;
    };
    Shape shape;
    for (int u = 0; u < 3; ++u) {
        const int v = (u + 1) % 3, w = (u + 2) % 3;
        const auto at = [&](float alongU, float alongV, float alongW, int face) {
            vec3 corner;
            corner[u] = alongU, corner[v] = alongV, corner[w] = alongW;
            return point(corner, face);
        };
        for (const float s : {-1.f, 1.f}) {
            AddFace(shape, {at(s, -1, -1, u), at(s, 1, -1, u), at(s, 1, 1, u), at(s, -1, 1, u)});
            for (const float t : {-1.f, 1.f}) {
                // A strip between two faces borrows the normal of each, and blending them makes
                // the edge look round. The three values of `u` cover four edges each, twelve in
                // all.
                AddFace(shape, {at(s, t, -1, u), at(s, t, 1, u), at(s, t, 1, v), at(s, t, -1, v)});
                // The eight corner triangles touch all three axes, so they are added for one `u`
                // only.
                if (u != 0) continue;
                for (const float r : {-1.f, 1.f}) AddFace(shape, {at(s, t, r, u), at(s, t, r, v), at(s, t, r, w)});
            }
        }
    }
    return shape;
}

Shape Prism(std::span<const vec2> outline, float depth) {
    const std::vector<vec2> points = Anticlockwise(outline);
    const float front = depth / 2, back = -front;
    Shape shape{.bands = 3};
    for (const auto& [a, b, c] : Triangulate(points)) {
        const vec3 normal(0, 0, 1);
        AddFace(shape, {{{a, front}, normal, 0}, {{b, front}, normal, 0}, {{c, front}, normal, 0}}, 0);
        AddFace(shape, {{{a, back}, -normal, 3}, {{b, back}, -normal, 3}, {{c, back}, -normal, 3}}, 2);
    }
    for (size_t i = 0; i < points.size(); ++i) {
        const vec2 a = points[i], b = points[(i + 1) % points.size()];
        // The outline is anticlockwise, so outwards is to the right of each edge: from (0, 0) to
        // (1, 0) it is (0, -1).
        const vec3 out = Normalized(vec3(b.y - a.y, a.x - b.x, 0));
        AddFace(shape, {{{a, front}, out, 1}, {{b, front}, out, 1}, {{b, back}, out, 2}, {{a, back}, out, 2}}, 1,
                static_cast<int>(i));
    }
    return shape;
}

Shape Fin(std::span<const vec2> outline, vec2 centre, float thickness, bool hasBack) {
    const std::vector<vec2> points = Anticlockwise(outline);
    Shape shape;
    for (const float face : {1.f, -1.f}) {
        if (face < 0 && !hasBack) break;
        // The rim stays at z = 0 and each face rises by `thickness`, so a fin with a back is twice
        // that deep at its centre.
        const Corner peak{{centre, face * thickness}, {0, 0, face}, 0};
        const auto rim = [&](vec2 p) {
            return Corner{{p, 0}, Normalized(vec3(Normalized(p - centre), face * RimLean)), 1};
        };
        for (size_t i = 0; i < points.size(); ++i) {
            Corner a = rim(points[i]), b = rim(points[(i + 1) % points.size()]);
            // Seen from behind, the anticlockwise outline runs clockwise, so the back needs its
            // corners exchanged.
            if (face < 0) std::swap(a, b);
            shape.triangles.push_back({{peak, a, b}, 0, static_cast<int>(i)});
        }
    }
    return shape;
}

}  // namespace engine::shapes
