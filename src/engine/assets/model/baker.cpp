/*
 * Walks a model's tree of nodes and gathers the triangles of its primitives into one indexed mesh.
 * Each node derives a Style from its parent's, reads its primitives in their own space, and Add
 * moves them into model space, paints them and passes them to AddTriangle, which merges equal
 * vertices. The mesh, the vertex lookup and the work counter are shared by the whole walk, so a
 * Baker serves for one model.
 */
#include "engine/assets/model/baker.h"

#include <algorithm>
#include <cctype>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>
#include <unordered_map>

#include "engine/assets/model/paints.h"
#include "engine/assets/model/primitives.h"
#include "engine/core/settings.h"

namespace engine {
namespace {

// Of triangles and nodes together, mirrored ones included.
constexpr int MostWork = 300'000;
// Compared with the length of a cross product, which is twice the area, so triangles below 5e-9
// are dropped.
constexpr float SmallestArea = 1e-8f;
constexpr float Farthest = 1e6f;

// What a node hands down to its children.
struct Style {
    // Together these map a node's space to the model's: a point p lands at origin + axes * p.
    Vec3 origin{0};
    glm::mat3 axes{1};
    Gradient color;
    float gloss = 1;
    bool unlit = false;
    bool flat = false;
    int detail = 1;
};

// Blends into another colour from one point of the primitive's own space to another.
struct Fade {
    Paint color;
    Vec3 start{0};
    Vec3 end{0};
};

void FromJson(const Json& json, Fade& out) {
    Settings settings(json);
    out = {settings.Require<Paint>("color"), settings.Require<Vec3>("start"), settings.Require<Vec3>("end")};
    settings.RejectUnknown();
    // Written as a negated "less than" so that NaN is refused too.
    if (!(glm::length(out.start) < Farthest && glm::length(out.end) < Farthest)) throw Error("it lies too far out");
    // At divides by the squared distance between the two points, so they must not coincide.
    if (glm::distance(out.start, out.end) <= ShortestDirection) throw Error("it must end elsewhere than it starts");
}

// How one node's primitive is coloured.
struct Painter {
    Paint At(const shapes::Shape& shape, const shapes::Triangle& triangle, const shapes::Corner& corner) const {
        const Paint paint = Undercoat(shape, triangle, corner);
        if (!fade) return paint;
        const Vec3 way = fade->end - fade->start;
        // Projects the corner onto the line from start to end. With start (0, 0, 0) and end (0, 2,
        // 0), a corner at height 0.5 gives 1 / 4 = 0.25, a quarter of the fade's colour. Beyond
        // either end the clamp holds the colour steady.
        const float along = glm::dot(corner.position - fade->start, way) / glm::dot(way, way);
        return Mix(paint, fade->color, std::clamp(along, 0.f, 1.f));
    }

    // Bands win over stripes, and stripes over the plain colour. A band's gradient runs across
    // that band alone: with two rings per band, ring 3 in band 1 gives 1.5 - 1 = 0.5, its middle.
    // The other gradients run across all bands. The band index is in range because Add has
    // compared the counts.
    Paint Undercoat(const shapes::Shape& shape, const shapes::Triangle& triangle, const shapes::Corner& corner) const {
        const float ring = static_cast<float>(corner.ring) / static_cast<float>(shape.ringsPerBand);
        if (!bands.empty()) return bands[triangle.band].At(ring - static_cast<float>(triangle.band));
        const Gradient& gradient = stripes.empty() ? color : stripes[triangle.side % stripes.size()];
        return gradient.At(ring / static_cast<float>(shape.bands));
    }

    Gradient color;
    std::vector<Gradient> bands;
    std::vector<Gradient> stripes;
    std::optional<Fade> fade;
};

// Hashes the position only, while equality compares the whole vertex. Vertices that differ just in
// normal or paint share a bucket but stay separate.
struct PlaceHash {
    size_t operator()(const Vertex& vertex) const {
        const std::hash<float> hash;
        return (hash(vertex.position.x) * 31 + hash(vertex.position.y)) * 31 + hash(vertex.position.z);
    }
};

Style Inherit(Style style, Settings& settings) {
    const Vec3 scale = settings.Get("scale", Vec3(1));
    // The position is applied before the node's own rotation and scale, so it is measured in the
    // parent's space. Under a parent scaled by 2, a position of (1, 0, 0) moves the node 2 units.
    style.origin += style.axes * settings.Get("position", Vec3(0));
    style.axes *= glm::mat3_cast(FromEuler(settings.Get("rotation", Vec3(0))));
    // Scaling the columns stretches the node along its own axes, before its rotation.
    for (int axis = 0; axis < 3; ++axis) style.axes[axis] *= scale[axis];
    settings.Read("color", style.color);
    settings.Read("gloss", style.gloss);
    settings.Read("unlit", style.unlit);
    settings.Read("flat", style.flat);
    settings.Read("detail", style.detail);
    return style;
}

class Baker {
public:
    Mesh Run(const Json& model) {
        // Roles that no node sets stay white.
        mesh.palette.colors.fill(Vec3(1));
        Node(model, {});
        if (mesh.vertices.empty()) throw Error("it has no triangles");
        // Starts from a real vertex, since starting from zero would pull the origin into the
        // bounds. This needs the check for an empty mesh above.
        mesh.boundsMin = mesh.boundsMax = mesh.vertices.front().position;
        for (const Vertex& vertex : mesh.vertices) {
            mesh.boundsMin = glm::min(mesh.boundsMin, vertex.position);
            mesh.boundsMax = glm::max(mesh.boundsMax, vertex.position);
        }
        return std::move(mesh);
    }

private:
    void Node(const Json& node, Style parent) {
        Once(node, parent);
        if (!node.Get("mirror", false)) return;
        // Flips the parent's x axis and runs the node again with all its children, so a point at x
        // = 2 in the parent's space also appears at -2. Mirrors multiply: one inside another gives
        // four copies.
        parent.axes[0] = -parent.axes[0];
        Once(node, parent);
    }

    void Once(const Json& node, const Style& parent) {
        Spend(1);
        Settings settings(node);
        const Style style = Inherit(parent, settings);
        Painter painter{.color = style.color};
        settings.Read("bands", painter.bands);
        settings.Read("stripes", painter.stripes);
        settings.Read("fade", painter.fade);
        if (const Json& roles = settings.Take("palette"); !roles.IsNull()) {
            // The palette belongs to the mesh, not to the style, so it reaches the whole model,
            // and a later node overrides the roles that an earlier one set.
            mesh.palette = Within("palette", [&] { return mesh.palette.With(roles); });
        }
        // Flat shading shows every facet, so extra detail would change the look instead of
        // smoothing it.
        const int detail = style.flat ? 1 : style.detail;
        for (const auto& member : node.Fields()) {
            if (!std::isupper(static_cast<std::uint8_t>(member.key[0]))) continue;
            Within(member.key,
                   [&] { Add(ReadPrimitive(member.key, settings.Take(member.key), detail), style, painter); });
        }
        // These are read straight from the node, so they are taken here to keep RejectUnknown from
        // refusing them.
        for (const char* key : {"name", "mirror", "children"}) settings.Take(key);
        settings.RejectUnknown();
        if (node.Has("children")) Children(node["children"], style);
    }

    void Children(const Json& children, const Style& style) {
        int index = 0;
        for (const Json& child : children.Items()) {
            // The index also counts named children: an unnamed third child is reported as "child
            // 2".
            Within(child.Get("name", fmt::format("child {}", index++)), [&] { Node(child, style); });
        }
    }

    void Add(const shapes::Shape& shape, const Style& style, const Painter& painter) {
        if (!painter.bands.empty() && std::ssize(painter.bands) != shape.bands) {
            throw Error("it has {} bands, but {} are painted", shape.bands, painter.bands.size());
        }
        // Paid before any vertex is made, so an oversized model stops early.
        Spend(static_cast<int>(shape.triangles.size()));
        const float handedness = glm::determinant(style.axes);
        if (handedness == 0) throw Error("its scale is 0");
        // The inverse transpose keeps normals perpendicular to a surface that is scaled unevenly.
        // It does not exist for a determinant of 0, hence the check before it.
        const glm::mat3 normalAxes = glm::transpose(glm::inverse(style.axes));
        for (const shapes::Triangle& triangle : shape.triangles) {
            std::array<Vertex, 3> vertices;
            std::ranges::transform(triangle.corners, vertices.begin(), [&](const shapes::Corner& corner) {
                return Vertex{style.origin + style.axes * corner.position, Normalized(normalAxes * corner.normal),
                              painter.At(shape, triangle, corner), style.unlit ? Vertex::Unlit : style.gloss};
            });
            // A mirroring transform reverses the winding. Swapping two corners makes the triangle
            // face outwards again.
            if (handedness < 0) std::swap(vertices[1], vertices[2]);
            AddTriangle(vertices, style.flat);
        }
    }

    void AddTriangle(std::array<Vertex, 3> vertices, bool flat) {
        for (const Vertex& vertex : vertices) {
            if (!(glm::length(vertex.position) < Farthest)) throw Error("it lies too far out");
        }
        const Vec3 first = vertices[0].position;
        const Vec3 face = glm::cross(vertices[1].position - first, vertices[2].position - first);
        if (glm::length(face) < SmallestArea) return;
        for (Vertex& vertex : vertices) {
            // On a shape that is squashed flat, the normal may not even be a number.
            const bool hasNormal = glm::length(vertex.normal) > 0;
            if (flat || !hasNormal) vertex.normal = glm::normalize(face);
            // Reuses the index of an equal vertex; otherwise the new index is the current vertex
            // count, so the lookup and the push must stay together.
            const auto [entry, isNew] = known.try_emplace(vertex, static_cast<std::uint32_t>(mesh.vertices.size()));
            if (isNew) mesh.vertices.push_back(vertex);
            mesh.indices.push_back(entry->second);
        }
    }

    void Spend(int amount) {
        if ((work += amount) > MostWork) throw Error("the model has more than {} triangles and nodes", MostWork);
    }

    Mesh mesh;
    std::unordered_map<Vertex, std::uint32_t, PlaceHash> known;
    int work = 0;
};

}  // namespace

Mesh Bake(const Json& model) { return Baker().Run(model); }

}  // namespace engine
