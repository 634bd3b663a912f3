/*
 * Checks what the interface paints, at two depths. CanvasPixels renders complete frames and
 * compares colours at chosen points. Painting stops earlier and looks at the draw list and the
 * atlas, where the cost shows up as batches, vertices and patches. The last test works on an atlas
 * by itself, checking that its patches do not overlap and that it empties once full.
 */
#include "engine/render/camera.h"
#include "engine/render/offscreen_context.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/paint/painter.h"
#include "engine/ui/target_image.h"
#include "engine/ui/world_label.h"
#include "support/canvas_fixture.h"

namespace engine {
namespace {

constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t Red = 0xFF0000;

class CanvasPixels : public OnCanvas {
protected:
    // The colours at points counted from the middle of the screen.
    std::vector<std::uint32_t> ColorsAt(const std::vector<IVec2>& points) {
        renderer.Draw();
        const Bitmap frame = renderer.ReadPixels();
        std::vector<std::uint32_t> colors;
        for (const IVec2 point : points) {
            // Rows count down from the top, so y is subtracted. Point (0, 0) is the pixel just
            // above and to the right of the exact middle.
            const std::uint8_t* pixel = frame.At(frame.width / 2 + point.x, frame.height / 2 - 1 - point.y);
            colors.push_back(static_cast<std::uint32_t>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]));
        }
        return colors;
    }

    OffscreenContext context;
    Renderer renderer;
};

TEST_F(CanvasPixels, FillsMasksAndSlicesShowJustTheirPart) {
    // The square reaches 100 pixels each way from the middle. A quarter filled to the right covers
    // x from -100 to -51. An eighth of a turn clockwise starts at the top and ends at 45 degrees,
    // so (20, 60) shows and (60, 20) does not. In the round mask (68, 68) is 96 from the middle
    // and (73, 73) is 103. With radius 40 the corner's centre is (60, 60), which puts (95, 95)
    // 49.5 away and out. The sliced frame keeps its thin border instead of stretching it.
    const struct {
        std::string_view change;
        std::vector<IVec2> shown, hidden;
    } cases[] = {
        {R"("Image": {"fill": "right", "amount": 0.25})", {{-100, 0}, {-51, 99}}, {{-50, 0}, {-101, 0}}},
        {R"("Image": {"fill": "down", "amount": 0.25})", {{0, 50}}, {{0, 49}}},
        {R"("Image": {"fill": "clockwise", "amount": 0.125})", {{20, 60}}, {{60, 20}, {-20, 60}, {20, -60}}},
        {R"("Image": {"fill": "anticlockwise", "amount": 0.75})", {{-50, 50}, {-1, -50}, {0, -50}}, {{50, 50}}},
        {R"("Mask": {"round": true})", {{68, 68}, {-98, 0}}, {{73, 73}, {-73, -73}}},
        {R"("Mask": {"radius": 40}, "scale": [-1, 1, 1])", {{80, 80}, {99, 0}}, {{95, 95}}},
        {R"("Fade": {"opacity": 0})", {}, {{0, 0}}},
        {R"("Image": {"picture": "Test/frame", "color": null})", {{-97, 0}, {96, 96}}, {{-94, 0}, {0, 93}}},
    };
    for (const auto& [change, shown, hidden] : cases) {
        // The doubled braces become single ones in the formatted text; the empty pair takes the
        // change.
        Object& element = Add(fmt::format(R"({{"extends": "Documents/RedSquare", {}}})", change));
        EXPECT_THAT(ColorsAt(shown), testing::Each(Red)) << change;
        EXPECT_THAT(ColorsAt(hidden), testing::Each(Black)) << change;
        // The square must be gone at once, or its red would show through where the next case
        // expects black.
        element.DestroyNow();
    }
}

TEST_F(CanvasPixels, ATargetImageShowsItsCameraTheRightWayUp) {
    Object& studio = Templates::InstantiateDocument(Json::Parse(R"({"children": [
        {"Camera": {"projection": "orthographic", "orthographicSize": 1}},
        {"position": [0, 1, 5], "Sprite": {"picture": "Kit/white_pixel", "size": [4, 2], "color": "#FF0000"}}]})"));
    // The camera and the image share this one target. The sprite covers y from 0 to 2 while the
    // view ends at 1, so just the upper half is red, and a flipped image would swap the first two
    // colours.
    const auto target = studio.Child(0).Require<Camera>().target = std::make_shared<RenderTarget>(64, 64);
    Add(R"({"Rect": {"size": 200}, "TargetImage": {}})").Require<TargetImage>().SetTarget(target);
    EXPECT_THAT(ColorsAt({{0, 50}, {0, -50}, {0, 110}}), testing::ElementsAre(Red, Black, Black));
}

class Painting : public testing::Test {
protected:
    void Paint() {
        // The list collects across calls, so it is emptied first to hold one frame's worth.
        list.Clear();
        WorldLabel::PaintAll(painter);
        Canvas::PaintAll(painter);
    }

    Atlas atlas;
    DrawList list;
    // The painter is given the atlas and the list, so both are declared before it.
    Painter painter{atlas, list};
};

TEST_F(Painting, TheWholeKitIsTwoBatchesAndPoppingInMakesNoNewPixels) {
    Scene::Load("Scenes/Kit");
    test::RunFrames(3);
    Paint();
    EXPECT_EQ(list.batches.size(), 2);
    // Counted after the first full paint. If patches were made for each scale on the way from 0 to
    // 1, the number would grow with the steps.
    const size_t patches = atlas.PatchCount();
    for (int step = 0; step <= 30; ++step) {
        Scene::Require("page").SetLocalScale(static_cast<float>(step) / 30);
        Paint();
    }
    EXPECT_EQ(atlas.PatchCount(), patches);
}

TEST_F(Painting, AnAbsurdlyLargeElementCostsNoMoreThanTheScreenWarrants) {
    Screen::SetSize({120, 160});
    Templates::InstantiateDocument(Json::Parse(R"({"Canvas": {}, "children": [
        {"Rect": {"size": 1e6}, "Image": {"picture": "Icon/coin"}},
        {"Rect": {"size": 1e18}, "Image": {"color": "#FFFFFF", "radius": 1e18}}]})"));
    Paint();
    // The limit is twice the screen's longer side and two more, 2 * 160 + 2, however large the
    // element claims to be.
    EXPECT_LE(atlas.TakeUploads().at(0).bitmap.width, 322);
    EXPECT_LT(list.vertices.size(), 1000u);
}

TEST_F(Painting, LabelsStayLegibleAtEveryZoomWithoutFillingTheAtlas) {
    Templates::Instantiate("UI/Kit/LevelLabel");
    auto& camera = Object::Create("camera").Add<Camera>();
    for (int step = 0; step < 200; ++step) {
        // The camera backs away from 10 to 209 units, while the label has to stay about 28 pixels
        // high.
        camera.Self().SetPosition({0, 0, -10 - step});
        Paint();
        // Stops here if nothing was painted, since minmax must not be given an empty range.
        ASSERT_FALSE(list.vertices.empty());
        const auto [lowest, highest] =
            std::ranges::minmax(list.vertices, {}, [](auto each) { return each.position.y; });
        EXPECT_NEAR(highest.position.y - lowest.position.y, 28, 6);
    }
    constexpr size_t Sizes = 7;
    constexpr size_t PatchesOfOneSize = 7;  // the plate, and three glyphs with their outlines
    // At most 7 * 7 = 49 patches for 200 distances, so the label has to reuse a few sizes and not
    // make one for each distance.
    EXPECT_LE(atlas.PatchCount(), Sizes * PatchesOfOneSize);
}

TEST(Atlas, KeepsPatchesApartAndStartsAfreshWhenFull) {
    Atlas atlas(1);
    const PictureRef picture = Picture::Named("Test/frame");
    std::vector<Patch> patches;
    // The sides run against each other, from 10 by 300 to 297 by 23, so tall, square and wide
    // patches all have to be packed.
    for (int side = 10; side < 300; side += 7) {
        const Patch& patch = atlas.OfPicture(*picture, {side, 310 - side});
        for (const Patch& other : patches) {
            const Vec2 apart = glm::abs(patch.uv.Center() - other.uv.Center()) * 2.0f;
            const Vec2 sizes = glm::abs(patch.uv.Size()) + glm::abs(other.uv.Size());
            // Two rectangles are apart when, on some axis, twice the distance between their
            // centres exceeds the sum of their sizes. Patches that merely touch fail as well.
            ASSERT_TRUE(patch.sheet != other.sheet || apart.x > sizes.x || apart.y > sizes.y);
        }
        patches.push_back(patch);
    }
    EXPECT_FALSE(atlas.Tidy());
    // A picture as large as a whole shared sheet finds no room beside the others, which makes the
    // next Tidy start afresh.
    atlas.OfPicture(*picture, IVec2(Atlas::SharedSheetSide));
    EXPECT_TRUE(atlas.Tidy());
    EXPECT_EQ(atlas.PatchCount(), 0);
}

}  // namespace
}  // namespace engine
