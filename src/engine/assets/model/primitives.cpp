/*
 * Turns the settings of one primitive into a shape of triangles with sides, bands and rings for
 * the painter. ReadPrimitive looks up the reader by name; the reader takes its settings, has a
 * shapes function build the geometry, often at unit size, and then adjusts it with Stretched,
 * Forwards or Regrouped. Detail multiplies the sides and rings that are built, and Regrouped then
 * restores the numbering the model's author wrote, so painting does not depend on detail.
 */
#include "engine/assets/model/primitives.h"

#include <algorithm>
#include <array>

#include "engine/core/settings.h"

namespace engine {
namespace {

using shapes::ProfilePoint;
using shapes::Shape;

// The limit on sides, rings and the length of any list.
constexpr int MostPoints = 128;
// Detail multiplies sides and rings alike, so a ball at detail 4 has about 16 times the triangles.
constexpr int MostDetail = 4;

// The limits apply before detail multiplies the count: 128 sides at detail 4 are built as 512.
int Count(Settings& settings, std::string_view key, int least, int fallback) {
    const int count = settings.Get(key, fallback);
    if (count < least || count > MostPoints) throw Error("{}: must be from {} to {}", key, least, MostPoints);
    return count;
}

int Sides(Settings& settings) { return Count(settings, "sides", 3, 8); }

template <class T>
std::vector<T> Points(Settings& settings, std::string_view key, int least) {
    auto points = settings.Require<std::vector<T>>(key);
    if (std::ssize(points) < least || std::ssize(points) > MostPoints) {
        throw Error("{}: must have from {} to {} items", key, least, MostPoints);
    }
    return points;
}

// Measured from the y axis towards x: 0 degrees gives (0, 1) and 90 gives (1, 0).
Vec2 AtAngle(float degrees) { return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))}; }

// `whole` must not be 0. Both are converted first, as whole-number division would lose the
// fraction.
float Fraction(size_t part, size_t whole) { return static_cast<float>(part) / static_cast<float>(whole); }

// Corners belong to their own triangle, so a corner shared in space is still changed once per
// triangle, and `change` must give the same result each time.
template <class Change>
Shape Changed(Shape shape, Change change) {
    for (auto& triangle : shape.triangles) std::ranges::for_each(triangle.corners, change);
    return shape;
}

Shape Stretched(Shape shape, Vec3 radius) {
    // A negative radius counts as positive, since mirroring the shape would turn its triangles
    // inside out.
    return Changed(std::move(shape), [radius = glm::abs(radius)](shapes::Corner& corner) {
        corner.position *= radius;
        corner.normal = Unscale(corner.normal, radius);
    });
}

// Turns the y axis into the z axis.
Shape Forwards(Shape shape) {
    return Changed(std::move(shape), [](shapes::Corner& corner) {
        // Negating x makes this a rotation. Swapping y and z alone would be a mirror image and
        // reverse the winding.
        for (Vec3* v : {&corner.position, &corner.normal}) *v = {-v->x, v->z, v->y};
    });
}

// Numbers the sides and bands of a shape as they were before it was divided.
Shape Regrouped(Shape shape, int sidesPerStripe, int ringsPerBand) {
    // With detail 2, built sides 4 and 5 both become side 2. The corners' ring numbers stay fine,
    // and ringsPerBand tells the painter how to scale them.
    shape.bands /= ringsPerBand;
    shape.ringsPerBand = ringsPerBand;
    for (auto& triangle : shape.triangles) {
        triangle.side /= sidesPerStripe;
        triangle.band /= ringsPerBand;
    }
    return shape;
}

// Detail divides the sides only. A caller that also divides the profile must regroup the bands
// itself, with 1 for the sides, which are already grouped here.
Shape Turned(std::span<const ProfilePoint> profile, Settings& settings, int detail) {
    return Regrouped(shapes::Lathe(profile, detail * Sides(settings)), detail, 1);
}

// Puts `detail` steps in each gap and then the last ring: 3 rings at detail 2 become 5. The list
// must not be empty.
std::vector<shapes::TubeRing> Divided(const std::vector<shapes::TubeRing>& rings, int detail) {
    std::vector<shapes::TubeRing> divided;
    for (size_t i = 0; i + 1 < rings.size(); ++i) {
        const auto [from, to] = std::pair(rings[i], rings[i + 1]);
        for (int step = 0; step < detail; ++step) {
            const float share = Fraction(step, detail);
            divided.push_back({glm::mix(from.along, to.along, share), glm::mix(from.radius, to.radius, share)});
        }
    }
    divided.push_back(rings.back());
    return divided;
}

std::vector<Vec2> Star(const Json& members) {
    Settings settings(members);
    const size_t corners = 2 * static_cast<size_t>(Count(settings, "points", 2, 5));
    const std::array radii{settings.Require<float>("radius"), settings.Require<float>("inner")};
    settings.RejectUnknown();
    std::vector<Vec2> outline;
    // Outer and inner corners alternate, starting with an outer one at the top. Five points make
    // ten corners, 36 degrees apart.
    for (size_t i = 0; i < corners; ++i) outline.push_back(AtAngle(360 * Fraction(i, corners)) * radii[i % 2]);
    return outline;
}

std::vector<Vec2> Outline(Settings& settings) {
    if (const Json& star = settings.Take("outline"); star.IsObject()) {
        return Within("outline", [&] { return Star(star); });
    }
    std::vector<Vec2> outline = Points<Vec2>(settings, "outline", 3);
    if (!settings.Get("symmetric", false)) return outline;
    // Appends the mirrored points in reverse order, so the outline runs on round the other side.
    // Points on the axis are their own mirror image and are not repeated: (0, 1), (1, 0), (0, -1)
    // gains only (-1, 0). The point is copied because appending may move the list.
    for (size_t i = outline.size(); i-- > 0;) {
        if (const Vec2 point = outline[i]; point.x != 0) outline.emplace_back(-point.x, point.y);
    }
    return outline;
}

Shape Ball(Settings& settings, int detail) {
    // A roundness outside the range is clamped, not refused.
    const float roundness = std::clamp(settings.Get("roundness", 1.f), 0.1f, 1.9f);
    const Shape ball = shapes::Ball(detail * Sides(settings), detail * Count(settings, "rings", 2, 5), roundness);
    return Stretched(Regrouped(ball, detail, detail), settings.Require<Vec3>("radius"));
}

// Turns a quarter circle from the top to the rim, so the underside is open. Three rings give
// points at 0, 30, 60 and 90 degrees.
Shape Dome(Settings& settings, int detail) {
    const size_t rings = detail * Count(settings, "rings", 1, 3);
    std::vector<ProfilePoint> profile;
    for (size_t i = 0; i <= rings; ++i) {
        const Vec2 point = AtAngle(90 * Fraction(i, rings));
        profile.push_back({point.x, point.y});
    }
    const Shape dome = Changed(Regrouped(Turned(profile, settings, detail), 1, detail),
                               [](shapes::Corner& corner) { corner.normal = corner.position; });
    return Stretched(dome, settings.Require<Vec3>("radius"));
}

Shape Disc(Settings& settings, int detail) {
    const std::array<ProfilePoint, 2> profile{{{0, 0}, {1, 0}}};
    // The disc has no depth to stretch, so its third radius is 1.
    return Stretched(Forwards(Turned(profile, settings, detail)), {settings.Require<Vec2>("radius"), 1});
}

Shape Cylinder(Settings& settings, int detail) {
    const float radius = settings.Require<float>("radius"), height = settings.Require<float>("height");
    const float top = settings.Get("top", radius);
    // The points at both rims are doubled, which keeps the caps and the wall apart with a sharp
    // edge between them.
    const std::array<ProfilePoint, 6> profile{
        {{0, height}, {top, height}, {top, height}, {radius, 0}, {radius, 0}, {0, 0}}};
    Shape shape = Turned(profile, settings, detail);
    // The creases are not bands that anyone would want to paint.
    shape.bands = 3;
    for (auto& triangle : shape.triangles) triangle.band /= 2;
    // Six profile points make steps 0 to 4, where 1 and 3 are creases. Halving turns steps 0, 2
    // and 4 into bands 0, 1 and 2, and rings 0 to 5 become 0, 1, 1, 2, 2, 3, so both points of a
    // rim get the same ring.
    return Changed(std::move(shape), [](shapes::Corner& corner) { corner.ring = (corner.ring + 1) / 2; });
}

Shape Cone(Settings& settings, int detail) {
    const float radius = settings.Require<float>("radius"), height = settings.Require<float>("height");
    // Runs from the tip to the rim and has no base.
    const std::array<ProfilePoint, 2> profile{{{0, height}, {radius, 0}}};
    return Turned(profile, settings, detail);
}

Shape Torus(Settings& settings, int detail) {
    const float radius = settings.Require<float>("radius"), thickness = settings.Require<float>("thickness");
    const size_t rings = detail * Count(settings, "rings", 3, 4);
    std::vector<ProfilePoint> profile;
    for (size_t i = 0; i <= rings; ++i) {
        // The remainder makes the last point an exact copy of the first, so rounding leaves no gap
        // at the seam.
        const Vec2 point = AtAngle(360 * Fraction(i % rings, rings)) * thickness;
        profile.push_back({radius + point.x, point.y});
    }
    return Changed(Regrouped(Turned(profile, settings, detail), 1, detail), [radius](shapes::Corner& corner) {
        // The normal points away from the nearest point on the circle in the middle of the tube.
        // With radius 2, a corner at (2.5, 0, 0) gets (0.5, 0, 0). Its length is not 1; the baker
        // normalizes it.
        corner.normal = corner.position - Normalized(corner.position * Vec3(1, 0, 1)) * radius;
    });
}

Shape Lathe(Settings& settings, int detail) {
    std::vector<ProfilePoint> profile;
    for (const auto& point : Points<std::vector<float>>(settings, "profile", 2)) {
        if (point.size() != 2 && point.size() != 3) throw Error("profile: a point is [radius, height, zigzag?]");
        profile.push_back({point[0], point[1], point.size() == 3 ? point[2] : 0});
    }
    bool forwards = false;
    settings.Read("axis", forwards, {{"y", false}, {"z", true}});
    // A zigzag has a tooth for every other side.
    const bool zigzags = std::ranges::any_of(profile, [](const ProfilePoint& point) { return point.zigzag != 0; });
    // Extra sides would change the number of teeth, so a zigzag profile ignores detail.
    const Shape shape = Turned(profile, settings, zigzags ? 1 : detail);
    return forwards ? Forwards(shape) : shape;
}

Shape Tube(Settings& settings, int detail) {
    const auto radii = Points<float>(settings, "radii", 2);
    const auto places = settings.Get("at", std::vector<float>());
    if (!places.empty() && places.size() != radii.size()) throw Error("at: must have one item for each radius");
    std::vector<shapes::TubeRing> rings;
    for (size_t i = 0; i < radii.size(); ++i) {
        // Without "at", the radii are spread evenly: three of them lie at 0, 0.5 and 1. At least
        // two are required, so the divisor is not 0.
        rings.push_back({places.empty() ? Fraction(i, radii.size() - 1) : places[i], radii[i]});
    }
    const Shape tube =
        shapes::Tube(Points<Vec3>(settings, "curve", 2), Divided(rings, detail), detail * Sides(settings),
                     settings.Get("across", Axis::Right), settings.Get("width", 1.f));
    return Regrouped(tube, detail, detail);
}

// Boxes, prisms and fins ignore detail; they take the parameter to fit the reader table.
Shape Box(Settings& settings, int /*detail*/) {
    return shapes::Box(settings.Require<Vec3>("size"), settings.Get("bevel", 0.f));
}

Shape Prism(Settings& settings, int /*detail*/) {
    return shapes::Prism(Outline(settings), settings.Require<float>("depth"));
}

Shape Fin(Settings& settings, int /*detail*/) {
    const std::vector<Vec2> outline = Outline(settings);
    Vec2 middle(0);
    // The default centre is the average of the corners, so it leans towards where they are
    // crowded.
    for (const Vec2 point : outline) middle += point / static_cast<float>(outline.size());
    return shapes::Fin(outline, settings.Get("centre", middle), settings.Require<float>("thickness"),
                       settings.Get("back", true));
}

// A new primitive needs a reader and a row in the table. Its name must begin with a capital,
// because the baker treats only such members as primitives.
struct Kind {
    std::string_view name;
    Shape (*read)(Settings&, int detail);
};

constexpr std::array<Kind, 11> Kinds{{{"Ball", Ball},
                                      {"Dome", Dome},
                                      {"Disc", Disc},
                                      {"Cylinder", Cylinder},
                                      {"Cone", Cone},
                                      {"Torus", Torus},
                                      {"Lathe", Lathe},
                                      {"Tube", Tube},
                                      {"Box", Box},
                                      {"Prism", Prism},
                                      {"Fin", Fin}}};

}  // namespace

Shape ReadPrimitive(std::string_view kind, const Json& members, int detail) {
    if (detail < 1 || detail > MostDetail) throw Error("detail: must be from 1 to {}", MostDetail);
    const auto found = std::ranges::find(Kinds, kind, &Kind::name);
    if (found == Kinds.end()) throw Error("there is no such primitive");
    Settings settings(members);
    Shape shape = found->read(settings, detail);
    // Must follow the reader, since only then have the settings it knows been taken.
    settings.RejectUnknown();
    return shape;
}

}  // namespace engine
