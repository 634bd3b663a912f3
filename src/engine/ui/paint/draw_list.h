// The triangles of one frame of the canvas, in painting order, in as few batches as their textures allow.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/paint/polygon.h"

namespace engine {

class RenderTarget;

struct DrawList {
    using Rgba = std::array<std::uint8_t, 4>;  // premultiplied

    struct Vertex {
        Vec2 position{0};  // in pixels
        Vec2 uv{0};
        Rgba color{};
    };

    // A sheet of the atlas, unless there is a target.
    struct Source {
        int sheet = 0;
        const RenderTarget* target = nullptr;

        bool operator==(const Source&) const = default;
    };

    struct Batch {
        Source source;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    // Keeps the memory for the next frame.
    void Clear();

    void Add(const Polygon& polygon, Source source, const PlaneMap& screenToUv, Rgba color);

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace engine
