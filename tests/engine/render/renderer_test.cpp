/*
 * Draws small scenes offscreen and judges them by the pixels that come back. The Drawing fixture
 * owns the context, the renderer and a camera. A test builds objects from JSON, calls Draw to
 * render and read the frame, then asks ColorAt for the colour where a world point lands. Renderer
 * statistics show what was batched or culled, which pixels alone cannot tell. The last test needs
 * no renderer and measures the bounds of an object tree.
 */
#include "engine/render/renderer.h"

#include <gtest/gtest.h>

#include "engine/assets/mesh.h"
#include "engine/assets/templates.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/outline.h"
#include "engine/render/render_target.h"
#include "support/frames.h"

namespace engine {
namespace {

constexpr std::uint32_t Red = 0xFF0000;
constexpr std::uint32_t Green = 0x00FF00;
constexpr std::uint32_t Blue = 0x0000FF;
constexpr std::uint32_t Paper = 0xFFFFFF;

Object& Make(std::string_view node) { return Templates::InstantiateDocument(Json::Parse(node)); }

Object& MakePrefab(const std::string& name) { return Templates::Instantiate("ArtResources/Prefabs/" + name); }

// A camera that looks straight down on white, ten pixels to the unit.
class Drawing : public testing::Test {
protected:
    Drawing() { Screen::SetSize({200, 200}); }

    void Draw() {
        renderer.Draw();
        frame = renderer.ReadPixels();
    }

    std::uint32_t ColorAt(Vec3 point) const {
        const IVec2 place = camera.WorldToScreen(point);
        // Screen points count up from the bottom while bitmap rows count down from the top, so y =
        // 0 is the last row, height - 1.
        const std::uint8_t* pixel = frame.At(place.x, frame.height - 1 - place.y);
        // Packs the pixel as 0xRRGGBB to match the colour constants, leaving its alpha out.
        return static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
    }

    // Members are built in this order and destroyed in reverse, so the context exists before the
    // renderer and outlives it.
    OffscreenContext context;
    Renderer renderer;
    Bitmap frame;
    Camera& camera = Make(R"({"position": [0, 50, 0], "rotation": [90, 0, 0],
        "Camera": {"projection": "orthographic", "orthographicSize": 10, "clearColor": "#FFFFFF"}})")
                         .Require<Camera>();
};

TEST_F(Drawing, CopiesInSightShareOneDrawWhateverTheirColours) {
    // Only the first three cubes count: the others are beyond the view's edge at x = 10, inactive,
    // or on a layer the camera is told to leave out.
    Make(R"({"children": [
        {"position": [-5, 0, 5], "MeshRenderer": {"model": "Test/Cube"}},
        {"position": [5, 0, 5], "MeshRenderer": {"model": "Test/Cube", "palette": {"body": "#00FF00"}}},
        {"position": [5, -3, 5], "scale": 2, "MeshRenderer": {"model": "Test/Cube", "palette": {"body": "#00FFFF"}, "tint": "#0000FF"}},
        {"position": [30, 0, 0], "MeshRenderer": {"model": "Test/Cube"}},
        {"active": false, "MeshRenderer": {"model": "Test/Cube"}},
        {"layer": "Preview", "MeshRenderer": {"model": "Test/Cube"}}]})");
    camera.layers = DefaultLayer;
    Draw();

    EXPECT_EQ(ColorAt({-5, 0, 5}), Red);
    EXPECT_EQ(ColorAt({5, 0, 5}), Green);
    // The lower cube is scaled to span x from 3 to 7, and the green one above it covers 4 to 6, so
    // 6.5 shows the lower one alone. Its cyan multiplied by the blue tint gives pure blue.
    EXPECT_EQ(ColorAt({6.5f, 0, 5}), Blue);
    EXPECT_EQ(ColorAt({0, 0, 0}), Paper);
    EXPECT_EQ(renderer.Stats().draws, 1u);
    // Three cubes' worth of triangles shows that the cubes out of sight were left out and not just
    // drawn off screen.
    EXPECT_EQ(renderer.Stats().triangles, 3u * Mesh::Load("Test/Cube")->TriangleCount());
}

TEST_F(Drawing, ASwappedMeshKeepsItsColoursAndIsLitFromTheUpperLeft) {
    auto& shown =
        Make(R"({"MeshRenderer": {"model": "Test/Cube", "palette": {"body": "#00A000"}}})").Require<MeshRenderer>();
    // The palette was given for the cube and has to survive the change to another mesh.
    shown.SetMesh(Mesh::Load("Test/Ball"));
    Draw();

    // Looking down, z points up the screen, so this point lies on the upper half of the ball and
    // the next on the lower half.
    const std::uint32_t lit = ColorAt({0, 0, 1.2f});
    const std::uint32_t shaded = ColorAt({0, 0, -1.2f});
    // Green sits in bits 8 to 15, so 0x2000 asks for a difference of more than 32 levels out of
    // 255.
    EXPECT_GT(lit & Green, (shaded & Green) + 0x2000);
    EXPECT_LT(shaded & Red, 0x200000u);
}

TEST_F(Drawing, FloorsHideWhatIsParkedUnderThemWithItsShadow) {
    MakePrefab("Plane/Arena1");
    Draw();
    // The floor alone is the reference; the next frame must equal it in every pixel, so even a
    // faint trace of the parked things would fail.
    const Bitmap bare = frame;

    Make(R"({"position": [0, -100, 0], "MeshRenderer": {"model": "Test/Cube", "shadow": 3}})");
    MakePrefab("Fx/Shield").SetPosition({0, -100, 0});
    Draw();
    EXPECT_TRUE(frame.pixels == bare.pixels);

    Make(R"({"position": [0, 2, 0], "MeshRenderer": {"model": "Test/Cube", "shadow": 3}})");
    Draw();
    EXPECT_EQ(ColorAt({0, 0, 0}), Red);
    // Column 115 is 1.5 units right of the middle, past the cube's edge at 1, so the darkening
    // there comes from the shadow and not from the cube.
    EXPECT_LT(*frame.At(115, 100), *bare.At(115, 100) - 10);
}

TEST_F(Drawing, OutlinesAndCastShadowsCanBeSwitched) {
    Make(R"({"children": [
        {"position": [-5, 3, 0], "MeshRenderer": {"model": "Test/Ball", "outlined": true}},
        {"position": [5, 3, 0], "MeshRenderer": {"model": "Test/Ball", "castsShadow": true}},
        {"position": [5, 3, 0.5], "MeshRenderer": {"model": "Test/Ball", "castsShadow": true}}]})");
    // With the sun pitched 30 degrees, a shadow cast from height 3 to height 0 shifts by 3 / tan
    // 30, about 5.2 units along z. That is why shadows are looked for near z = 5.
    auto& sun = Make(R"({"rotation": [30, 0, 0], "Light": {"shadowColor": "#00000080"}})").Require<Light>();
    auto& outline = camera.Self().Add<Outline>();
    outline.color = Color::Parse("#0000FF");
    outline.width = 40;
    Draw();
    EXPECT_EQ(ColorAt({-7.3f, 0, 0}), Blue);
    EXPECT_NE(ColorAt({-5, 0, 0}), Blue);
    // The balls on the right are not marked as outlined, so the paper beside them stays bare.
    EXPECT_EQ(ColorAt({7.3f, 0, -1}), Paper);
    // Alpha 0x80 leaves 255 - 128 = 127, or 0x7F, of white. Blending both overlapping shadows
    // would leave about 63.
    EXPECT_NEAR(ColorAt({5, 0, 5}) & Blue, 0x7F, 1) << "two shadows are as dark as one";

    sun.shadows = false;
    outline.SetEnabled(false);
    Draw();
    EXPECT_EQ(ColorAt({-7.3f, 0, 0}), Paper);
    EXPECT_EQ(ColorAt({5, 0, 5}), Paper);
}

TEST_F(Drawing, ATargetIsTransparentWhereNothingIsDrawn) {
    Make(R"({"MeshRenderer": {"model": "Test/Cube"}})");
    // Without a clear colour the target starts out transparent, which the alpha checks below rely
    // on.
    camera.clearColor.reset();
    camera.target = std::make_shared<RenderTarget>(40, 60);
    // The target has no texture until something is first drawn into it.
    EXPECT_EQ(camera.target->Texture(), nullptr);
    Draw();
    EXPECT_NE(camera.target->Texture(), nullptr);

    const Bitmap photograph = renderer.Photograph(camera);
    ASSERT_EQ(IVec2(photograph.width, photograph.height), IVec2(40, 60));
    // The view is 20 units high on 60 rows, so the cube covers about 6 pixels around the middle,
    // and the corner stays empty.
    EXPECT_EQ(photograph.At(20, 30)[3], 255);
    EXPECT_EQ(photograph.At(2, 2)[3], 0);
}

TEST_F(Drawing, EffectsMoveWithGameTimeAndBurstsAreOverWithinASecond) {
    const auto check = [&](const std::string& name, bool loops) {
        SCOPED_TRACE(name);
        Object& effect = MakePrefab("Fx/" + name);
        test::RunFrames(10);
        Draw();
        const Bitmap early = frame;
        Draw();
        // Drawing twice with no frame in between must give the same picture: drawing itself may
        // not advance an effect.
        EXPECT_TRUE(frame.pixels == early.pixels);
        test::RunFrames(3);
        Draw();
        EXPECT_FALSE(frame.pixels == early.pixels);
        // This brings the effect to 10 + 3 + 47 = 60 frames, by which time a burst must draw no
        // triangles and a loop must still draw some.
        test::RunFrames(47);
        Draw();
        EXPECT_EQ(renderer.Stats().triangles > 0, loops);
        // Anything left alive would add its triangles to the next effect's count.
        effect.DestroyNow();
    };
    for (const char* name : {"Splash304", "DevourBall", "Collision", "LevelUpGrade", "SpeedUpGrade", "UpgradeItem"}) {
        check(name, false);
    }
    for (const char* name : {"Shield", "SpeedUp", "Adsorb", "TrailFire"}) check(name, true);
}

TEST_F(Drawing, AScreenshotThatCannotBeWrittenIsReported) {
    Draw();
    // /dev/null is not a directory, so no file can be made beneath it.
    EXPECT_THROW(renderer.SavePng("/dev/null/shot.png"), Error);
}

TEST(MeshRenderer, BoundsEncloseTheActiveMeshesAsTheyStand) {
    Object& root = Make(R"({"scale": 2, "children": [
        {"rotation": [0, 45, 0], "MeshRenderer": {"model": "Test/Cube"}},
        {"position": [0, 4, 0], "MeshRenderer": {"model": "Test/Cube"}},
        {"position": [50, 0, 0], "active": false, "MeshRenderer": {"model": "Test/Cube"}}]})");
    const Vec3 size = MeshRenderer::WorldBoundsOfTree(root).value().Size();
    // The cube's side is 2, doubled by the root to 4, and turned by 45 degrees it is as wide as
    // its diagonal, 4 * sqrt(2).
    EXPECT_NEAR(size.x, 4 * std::sqrt(2.0f), 1e-3);
    // The second cube stands at 4 * 2 = 8, so the tree reaches from -2 to 10. The inactive cube
    // would widen x far beyond this if it counted.
    EXPECT_NEAR(size.y, 12, 1e-3);
    EXPECT_FALSE(MeshRenderer::WorldBoundsOfTree(Object::Create("empty")));
}

}  // namespace
}  // namespace engine
