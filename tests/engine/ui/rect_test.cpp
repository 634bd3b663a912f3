/*
 * Checks where interface elements end up, for anchored rectangles and for layouts that arrange
 * their children. Trees are built from JSON, changed through the screen, the parent, the text or a
 * tween, and then measured on the screen. Several measurements follow a change with no frame in
 * between, so positions must be up to date when they are read. One test leaves the flat canvas and
 * checks tweens in world space under a moving camera.
 */
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "support/canvas_fixture.h"

namespace engine {
namespace {

using Rects = OnCanvas;

TEST_F(Rects, TheScalerFollowsItsMatchButNeverCropsTheWidth) {
    const struct {
        IVec2 screen;
        float match;
        Vec2 size;
    } cases[] = {{{1500, 2668}, 1, {750, 1334}},
                 {{1500, 2000}, 1, {1000.5f, 1334}},
                 {{1500, 2000}, 0, {750, 1000}},
                 {{375, 1000}, 1, {750, 2000}}};
    for (const auto& [screen, match, size] : cases) {
        Screen::SetSize(screen);
        canvas->SetMatch(match);
        EXPECT_THAT(canvas->Size(), IsAt(size.x, size.y));
    }
}

TEST_F(Rects, KeepToTheirAnchorsWhenTheScreenChanges) {
    Object& page = Add(R"({"Rect": {"stretch": true}, "children": [
        {"Rect": {"anchor": "top-right", "at": [-20, -10], "size": [100, 50]}},
        {"Rect": {"anchor": "bottom", "stretch": "x", "margin": [10, 0, 40, 0], "height": 80}}]})");
    // The corner is 750 - 20 by 1334 - 10.
    EXPECT_THAT(OnScreen(page.Child(0)).max, IsAt(730, 1324));

    Screen::SetSize({1000, 1334});
    test::RunFrames();
    EXPECT_THAT(OnScreen(page.Child(0)).min, IsAt(880, 1274));
    EXPECT_THAT(page.Child(0).Require<Rect>().AnchoredPosition(), IsAt(-20, -10));
    EXPECT_THAT(OnScreen(page.Child(1)).min, IsAt(10, 0));
    // The strip keeps margins of 10 on the left and 40 on the right, so it now ends at 1000 - 40 =
    // 960.
    EXPECT_THAT(OnScreen(page.Child(1)).max, IsAt(960, 80));
}

TEST_F(Rects, KeepTheirAnchoredPositionWhenCopiedOrGivenAnotherParent) {
    Object& badge = Add(R"({"Rect": {"anchor": "bottom-left", "at": [5, 6], "size": 10}})");
    Object& box = Add(R"({"Rect": {"size": [150, 134]}})");
    // The box is centred on (375, 667), so its lower left corner is (300, 600), and the badge's
    // offset of (5, 6) is added to that.
    EXPECT_THAT(OnScreen(badge.Copy({.parent = box})).min, IsAt(305, 606));
    badge.SetParent(&box, Keep::Local);
    EXPECT_THAT(OnScreen(badge).min, IsAt(305, 606));

    auto& rect = badge.Require<Rect>();
    rect.Stretch();
    // Pulls the right edge in by 50 from the box's 150, leaving 100.
    rect.SetOffsetMax({-50, 0});
    EXPECT_THAT(rect.Size(), IsAt(100, 134));
    TweenSize(rect, {20, 30}, 0.1f);
    test::RunSeconds(0.2);
    EXPECT_THAT(rect.Size(), IsAt(20, 30));
}

TEST(CanvasInTheWorld, AWorldTweenOnAFlatPageLandsWhileTheCameraMoves) {
    Object& scene = Templates::InstantiateDocument(Json::Parse(R"({"children": [
        {"name": "MainCamera", "rotation": [60, 20, 0], "children": [
            {"name": "UICamera", "Camera": {"projection": "orthographic", "orthographicSize": 19.5, "layers": []}}]},
        {"name": "Canvas", "Canvas": {}, "children": [{"name": "page", "scale": [1, 1, 0], "Rect": {"stretch": true},
            "children": [{"name": "coin", "Rect": {"size": 40}},
                         {"name": "purse", "Rect": {"anchor": "top-left", "pivot": "center", "at": [90, -50]}}]}]}]})"));
    Object& coin = scene.Child("Canvas/page/coin");
    Object& purse = scene.Child("Canvas/page/purse");

    const Vec2 start = test::CenterOf(coin);
    // The view is 19.5 units high on each side of its middle, so this step lifts the coin from the
    // middle to the top edge.
    coin.SetPosition(coin.Position() + Axis::Up * 19.5f);
    EXPECT_THAT(test::CenterOf(coin), IsAt(start.x, Screen::Height()));

    // The destination is worked out as the tween begins, and the camera then moves away during the
    // same half second. The coin must still meet the purse. The page's z scale of 0 makes this
    // harder, as such a scale cannot be undone when going from world to local space.
    Tween::Move(coin, purse.Position(), 0.5f);
    Tween::Move(scene.Child("MainCamera"), {300, 40, 100}, 0.5f);
    test::RunSeconds(1);
    // Read after the run, so it is the purse's place under the camera's new position.
    const Vec2 goal = test::CenterOf(purse);
    EXPECT_THAT(test::CenterOf(coin), IsAt(goal.x, goal.y));
    EXPECT_THAT(scene.Child("MainCamera/UICamera").Require<Camera>().WorldToScreen(coin.Position()),
                IsAt(goal.x, goal.y));
}

using Layouts = OnCanvas;

TEST_F(Layouts, ARowStaysCentredAsItsChildrenChange) {
    Object& row = Add(R"({"Layout": {"gap": 10, "padding": 5}, "children": [
        {"name": "icon", "Rect": {"size": 40}},
        {"name": "label", "Text": {"text": "一", "size": 30}},
        {"name": "badge", "Rect": {"size": 500, "free": true}}]})");
    // The width is 5 + 40 + 10 + 30 + 5 = 90, one character being 30 wide. The badge is marked
    // free and adds nothing, in spite of its size of 500.
    EXPECT_THAT(OnScreen(row).Size(), IsAt(90, 50));
    EXPECT_THAT(test::CenterOf(row.Child("icon")), IsAt(355, 667));

    row.Child("label").Require<Text>().SetContent("一二三");
    // Three characters widen the row to 150, so it starts at 300 and the icon's centre is 300 + 5
    // + 20 = 325.
    EXPECT_THAT(test::CenterOf(row.Child("icon")), IsAt(325, 667));
    row.Child("icon").SetActive(false);
    EXPECT_THAT(test::CenterOf(row.Child("label")), IsAt(375, 667));
    row.Child("label").Destroy();
    test::RunFrames();
    // With the icon hidden and the label destroyed, only the padding on both sides is left.
    EXPECT_THAT(OnScreen(row).Size(), IsAt(10, 10));
}

TEST_F(Layouts, AGridTakesInNewCellsEvenWhileHidden) {
    Object& grid = Add(R"({"Rect": {"anchor": "top-left"}, "Layout": {"columns": 2, "gap": [10, 20]},
                           "children": [{"repeat": 2, "Rect": {"size": [100, 50]}}]})");
    grid.SetActive(false);
    // The cell is added while the grid is inactive, so the grid has to notice it on its return.
    Object& third = grid.Child(0).Copy({.parent = grid});
    grid.SetActive(true);
    EXPECT_THAT(OnScreen(grid.Child(1)).min, IsAt(110, 1284));
    // The third cell opens a second row, at 1334 - 50 - 20 - 50 = 1214.
    EXPECT_THAT(OnScreen(third).min, IsAt(0, 1214));
    EXPECT_THAT(OnScreen(grid).Size(), IsAt(210, 120));
}

}  // namespace
}  // namespace engine
