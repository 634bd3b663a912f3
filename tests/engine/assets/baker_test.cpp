/*
 * Bakes small JSON models into meshes and compares them with values that can be worked out by
 * hand. BakeText() turns text into a mesh, and Volume() measures it while checking that its faces
 * and normals agree, so one number covers size and orientation. The other tests look at detail,
 * mirrored groups, palette roles, the messages for malformed models and shapes squashed flat.
 */
#include "engine/assets/model/baker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <numbers>

#include "engine/core/json.h"
#include "engine/core/math.h"

namespace engine {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

Mesh BakeText(std::string_view text) { return Bake(Json::Parse(text)); }

// The enclosed volume, which is negative if the triangles face inwards. Also checks that normals agree with them.
float Volume(const Mesh& mesh) {
    float volume = 0;
    for (size_t i = 0; i < mesh.indices.size(); i += 3) {
        // vertices.at() throws if an index points past the last vertex.
        const auto at = [&](size_t corner) { return mesh.vertices.at(mesh.indices[i + corner]); };
        const Vec3 face = glm::cross(at(1).position - at(0).position, at(2).position - at(0).position);
        // The normals at the corners may lean, but their sum must lie on the side that the
        // triangle faces. A triangle without area gives 0 and fails as well.
        EXPECT_GT(glm::dot(face, at(0).normal + at(1).normal + at(2).normal), 0);
        // Adds the signed volume of the tetrahedron between the triangle and the origin. In a
        // closed mesh the parts outside the shape cancel out, so it does not matter where the
        // origin lies.
        volume += glm::dot(at(0).position, face) / 6;
    }
    return volume;
}

TEST(Baker, EveryPrimitiveFacesOutwardsAndHasItsVolume) {
    // The volumes follow from the formulas: the ball has 4/3 Pi * 1 * 2 * 3 = 8 Pi, and the torus
    // 2 Pi² * 2 * 0.5² = Pi². Either lathe is two cones of heights 1 and 2, together Pi, whichever
    // way its profile runs. A bevel of half the side leaves an octahedron of 4/3. In the last case
    // the negative scale turns the shape inside out unless the winding is corrected, and the
    // mirror doubles its volume of 3.
    const std::pair<const char*, float> cases[] = {
        {R"({"Ball": {"radius": [1, 2, 3], "sides": 64, "rings": 32}})", 8 * Pi},
        {R"({"Dome": {"radius": 1, "sides": 64, "rings": 16}})", 2 * Pi / 3},
        {R"({"Cylinder": {"radius": 1, "height": 2, "sides": 64}})", 2 * Pi},
        {R"({"Cone": {"radius": 1, "height": 3, "sides": 64}})", Pi},
        {R"({"Torus": {"radius": 2, "thickness": 0.5, "sides": 64, "rings": 48}})", Pi * Pi},
        {R"({"Lathe": {"profile": [[0, 1], [1, 0], [0, -2]], "sides": 64, "axis": "z"}})", Pi},
        {R"({"Lathe": {"profile": [[0, -2], [1, 0], [0, 1]], "sides": 64}})", Pi},
        {R"({"Tube": {"curve": [[0, 0, 0], [3, 0, 0]], "radii": [0, 1, 0], "sides": 64, "width": 2}})", 2 * Pi},
        {R"({"Box": {"size": [1, 2, 3]}})", 6},
        {R"({"Box": {"size": 2, "bevel": 1}})", 4.f / 3},
        {R"({"Prism": {"outline": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 2}})", 6},
        {R"({"Fin": {"outline": [[0, 1], [1, 0], [0, -1]], "symmetric": true, "thickness": 3}})", 4},
        {R"({"Box": {"size": 1}, "position": [2, 0, 0], "scale": [1, -3, 1], "mirror": true})", 6},
    };
    for (const auto& [model, volume] : cases) {
        SCOPED_TRACE(model);
        // Round shapes are slightly too small because their sides are flat. With 64 sides a circle
        // loses about 0.16% of its area, well within the 1% allowed.
        EXPECT_NEAR(Volume(BakeText(model)), volume, volume / 100);
    }
}

TEST(Baker, DetailRoundsAShapeAndLeavesItsBandsInPlace) {
    // A ball of 12 sides and 4 rings is coarse, and the detail has to bring it close to the true 4
    // Pi / 3. Bands are listed from the top, so the upper two are red and the lower two blue.
    const Mesh mesh = BakeText(R"({"detail": 4, "children": [
        {"Ball": {"radius": 1, "sides": 12, "rings": 4}, "bands": ["#FF0000", "#FF0000", "#0000FF", "#0000FF"]}]})");
    EXPECT_NEAR(Volume(mesh), 4 * Pi / 3, 0.06);
    for (const Vertex& vertex : mesh.vertices) {
        // Vertices on the equator border on both colours and may have either.
        if (std::abs(vertex.position.y) < 0.01f) continue;
        EXPECT_EQ(vertex.paint.fixed, vertex.position.y > 0 ? Vec3(1, 0, 0) : Vec3(0, 0, 1));
    }
}

TEST(Baker, GroupsPlaceAndMirrorTheirChildrenAndVerticesAreShared) {
    const Mesh mesh = BakeText(R"({"position": [1, 5, 0], "rotation": [0, 90, 0], "scale": 2, "mirror": true,
                                   "children": [{"Box": {"size": 1}, "position": [0, 0, 3]}]})");
    // The box first reaches from 2.5 to 3.5 along z. Scaling makes that 5 to 7, the quarter turn
    // brings it onto x, and the position moves it to 6 to 8. The mirror then adds -8 to -6, so it
    // acts across x = 0 after the group has been placed.
    EXPECT_LT(glm::distance(mesh.boundsMin, Vec3(-8, 4, -1)), 1e-4);
    EXPECT_LT(glm::distance(mesh.boundsMax, Vec3(8, 6, 1)), 1e-4);
    EXPECT_EQ(mesh.TriangleCount(), 24);
    // Each of the 12 faces shares its four corners between two triangles, where separate ones
    // would make 72 vertices. Faces do not share with each other, as their normals differ.
    EXPECT_EQ(mesh.vertices.size(), 48u);
}

TEST(Baker, RolesStayOpenUntilAPaletteIsGiven) {
    const Mesh mesh = BakeText(R"({"palette": {"body": "#FF0000", "trim": "#00FF00"},
        "color": ["body", "body + 50% trim + 50% #0000FF"], "unlit": true,
        "children": [{"Cone": {"radius": 1, "height": 1}}]})");
    // Replaces body alone, while trim stays green.
    const Palette other = mesh.palette.With(Json::Parse(R"({"body": "#000000"})"));
    for (const Vertex& vertex : mesh.vertices) {
        const bool isTip = vertex.position.y > 0;
        // The first colour belongs to the tip. At the base, red mixed half and half with green
        // gives (0.5, 0.5, 0), and then half and half with blue (0.25, 0.25, 0.5). With a black
        // body the same steps give (0, 0.25, 0.5).
        EXPECT_EQ(vertex.paint.Resolve(mesh.palette), isTip ? Vec3(1, 0, 0) : Vec3(0.25, 0.25, 0.5));
        EXPECT_EQ(vertex.paint.Resolve(other), isTip ? Vec3(0) : Vec3(0, 0.25, 0.5));
        EXPECT_EQ(vertex.gloss, Vertex::Unlit);
    }
}

TEST(Baker, AMalformedModelIsReportedWithThePlace) {
    // Each of the 40 levels doubles what is inside, so this short text asks for 2^40 boxes. The
    // limit has to act before they have all been made.
    std::string bomb = R"({"Box": {"size": 1}})";
    for (int i = 0; i < 40; ++i) bomb = R"({"mirror": true, "children": [)" + bomb + "]}";
    // The place is given by the name of a child if it has one, otherwise by its index from 0, so
    // "child 1" is the second.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"children": [{"name": "eye", "Ball": {"radius": 1, "sides": 2000000000}}]})", "eye: Ball: sides"},
        {R"({"children": [{}, {"Blob": {}}]})", "child 1: Blob: there is no such primitive"},
        {R"({"Ball": {"radius": 1, "side": 5}})", "unknown setting \"side\""},
        {R"({"Ball": {"radius": 1}, "color": "bodi"})", "color: \"bodi\" is not a colour role"},
        {R"({"Ball": {"radius": 1}, "color": "body + trim"})", "is not a share"},
        {R"({"Ball": {"radius": 1}, "color": []})", "at least one colour"},
        {R"({"Ball": {"radius": 1}, "bands": ["body"]})", "it has 5 bands"},
        {R"({"Ball": {"radius": 1}, "scale": 0})", "its scale is 0"},
        {R"({"Ball": {"radius": 1e30}})", "too far out"},
        {R"({"Ball": {"radius": 1}, "fade": {"color": "body", "start": 0, "end": 1e-40}})", "must end elsewhere"},
        {R"({"Ball": {"radius": 1}, "fade": {"color": "body", "start": [0, 0, -3e38], "end": 0}})", "too far out"},
        {R"({"Tube": {"curve": [], "radii": [1, 1]}})", "Tube: curve"},
        {R"({"Tube": {"curve": [0, 1], "radii": [1, 1], "at": [0]}})", "Tube: at"},
        {R"({"Lathe": {"profile": [[1], [2]]}})", "Lathe: profile"},
        {R"({"children": []})", "no triangles"},
        {bomb, "more than"},
    };
    for (const auto& [model, message] : cases) {
        // The type counts as well as the text: an exception other than Error fails the test.
        EXPECT_THAT([text = model] { BakeText(text); }, testing::ThrowsMessage<Error>(testing::HasSubstr(message)));
    }
}

// Numbers this small have a reciprocal beyond the largest float, so a normal worked out by
// dividing by them would become infinite or not a number, and its length would not be 1.
TEST(Baker, AShapeThatIsSquashedFlatStillHasUnitNormals) {
    for (const char* model :
         {R"({"Ball": {"radius": [1, 1, 1e-45]}})", R"({"Ball": {"radius": 1}, "scale": [1, 1, 1e-40]})"}) {
        const Mesh mesh = BakeText(model);
        for (const Vertex& vertex : mesh.vertices) ASSERT_NEAR(glm::length(vertex.normal), 1, 1e-3) << model;
    }
}

}  // namespace
}  // namespace engine
