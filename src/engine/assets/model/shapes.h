// The geometry of the primitives that models are made of. Shapes are bare triangles; the baker paints and places them.
#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <span>
#include <vector>

namespace engine::shapes {

struct Corner {
    glm::vec3 position;
    glm::vec3 normal;
    // Counts rings from the start of the shape.
    int ring = 0;
};

// A shape is a run of bands, each lying between two rings. That is what gradients and stripes follow.
struct Triangle {
    std::array<Corner, 3> corners;
    int band = 0;
    int side = 0;
};

struct Shape {
    std::vector<Triangle> triangles;
    int bands = 1;
    // More than 1 where bands have been divided to round the shape.
    int ringsPerBand = 1;
};

struct ProfilePoint {
    float radius = 0;
    float height = 0;
    // Moves the corners of this ring up and down by turns.
    float zigzag = 0;
};

struct TubeRing {
    float along = 0;
    float radius = 0;
};

// Turns a profile about the y axis. A point given twice makes a crease.
Shape Lathe(std::span<const ProfilePoint> profile, int sides);

// A ball of radius 1, from the top down. A roundness below 1 brings it closer to a cube.
Shape Ball(int sides, int rings, float roundness);

// Follows a Bézier curve. The section is `width` times as wide towards `across` as the other way.
Shape Tube(std::span<const glm::vec3> curve, std::span<const TubeRing> rings, int sides, glm::vec3 across, float width);

// Edges are cut back by `bevel`, and shaded as if they were round.
Shape Box(glm::vec3 size, float bevel);

// An outline in the xy plane, pushed out along z. Its bands are the front, the walls and the back.
Shape Prism(std::span<const glm::vec2> outline, float depth);

// An outline in the xy plane that swells to `thickness` at `centre`, from which all of it must be in sight.
Shape Fin(std::span<const glm::vec2> outline, glm::vec2 centre, float thickness, bool hasBack);

}  // namespace engine::shapes
