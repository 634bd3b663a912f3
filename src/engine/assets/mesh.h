// A model baked into triangles. Meshes are shared and never change; the colours of their roles come from a Palette
// that stays with the object, so an object that takes another mesh keeps its colours.
#pragma once

#include <array>
#include <cstdint>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/palette.h"

namespace engine {

// A fixed colour plus shares of two roles: enough for a gradient between roles, lightened or darkened.
struct Paint {
    glm::vec3 fixed{0};
    glm::vec2 shares{0};
    std::array<std::uint8_t, 2> roles{};

    glm::vec3 Resolve(const Palette& palette) const {
        return fixed + shares.x * palette.colors[roles[0]] + shares.y * palette.colors[roles[1]];
    }

    bool operator==(const Paint&) const = default;
};

struct Vertex {
    // As a gloss: the vertex shows its colour as it is, with no shading.
    static constexpr float Unlit = -1;

    glm::vec3 position{0};
    glm::vec3 normal{0, 1, 0};
    Paint paint;
    float gloss = 1;

    bool operator==(const Vertex&) const = default;
};

struct Mesh {
    // The model of that name under ArtResources/Models, baked on first use. Throws if it is missing or malformed.
    static std::shared_ptr<const Mesh> Load(std::string_view name);

    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }

    std::string name;
    std::vector<Vertex> vertices;
    // Three to a triangle; cross(b - a, c - a) points outwards, and back faces need never be drawn.
    std::vector<std::uint32_t> indices;
    glm::vec3 boundsMin{0};
    glm::vec3 boundsMax{0};
    // The model's own colours, for an object that names none.
    Palette palette;
};

}  // namespace engine
