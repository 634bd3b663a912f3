// The flat things that one camera sees, gathered into one batch for each stage, order and surface.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/render/surface.h"
#include "engine/render/view.h"

namespace engine {

// When a quad is drawn, and how it treats depth.
enum class Stage {
    Ground,  // first; opaque, and hides what lies below
    Decal,   // blended over the ground
    Shadow,  // after the meshes, and hidden by them
    Sprite,  // likewise, last
};

struct Quad {
    Vec3 center{0};
    // From the centre to the middle of the picture's right side and of its top.
    Vec3 toRight{0};
    Vec3 toTop{0};
    Color color = White;
    bool additive = false;
    // How often the picture fits across and down; the centre is then a corner of the pattern.
    Vec2 tiles{0};
};

class QuadList {
public:
    struct Key {
        Stage stage = Stage::Sprite;
        int order = 0;
        const Surface* surface = nullptr;

        bool operator<(const Key& other) const;
    };

    struct Vertex {
        Vec3 position;
        Vec2 uv;
        std::uint32_t color;  // premultiplied
    };

    // Three vertices to a triangle.
    using Batch = std::vector<Vertex>;

    // Empties the list but keeps its memory. `view` must last until the list has been drawn.
    void Begin(const View& view);

    // Leaves the quad out if it is out of sight.
    void Add(const Key& key, const Quad& quad);

    const View& Viewpoint() const { return *view; }

    // In drawing order. Some may be empty.
    const std::map<Key, Batch>& Batches() const { return batches; }

private:
    const View* view = nullptr;
    std::map<Key, Batch> batches;
};

}  // namespace engine
