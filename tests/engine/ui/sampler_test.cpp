// Plays the sampler scene with real input.
#include <gtest/gtest.h>

#include "engine/platform/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "support/gestures.h"

namespace engine {
namespace {

// Loads the scene afresh for each test and counts clicks from every button under Canvas in one
// number, so an exact count also shows that no other button answered.
class Sampler : public testing::Test {
protected:
    Sampler() {
        Scene::Load("Scenes/Sampler");
        test::RunFrames(3);
        list = Scene::Require("list").Require<ScrollView>();
        field = Scene::Require("field").Require<TextField>();
        for (Button* button : Scene::Require("Canvas").GetAllInTree<Button>()) {
            button->clicked.Subscribe(button, [this] { ++clicks; });
        }
    }

    static Object& PickButton(int row) { return Scene::Require("row" + std::to_string(row)).Child("pick"); }
    // Reads the text on display, which includes text still being composed that the changed event
    // does not report.
    std::string Shown() const { return field->Self().Child("text").Require<Text>().Content(); }

    Handle<ScrollView> list;
    Handle<TextField> field;
    int clicks = 0;
};

TEST_F(Sampler, TheButtonAnswersOnAPhoneAndOnATablet) {
    const auto& start = Scene::Require("start").Require<Button>();
    for (const IVec2 size : {IVec2(540, 960), IVec2(768, 1024)}) {
        Screen::SetSize(size);
        test::RunFrames();
        // At 960 high this is 100.8 pixels up, at 1024 it is 107.5, so the button has to lie under
        // the point in both screen shapes.
        const Vec2 aboveTheBottomEdge = Vec2(size) * Vec2(0.5f, 0.105f);
        test::PressAt(aboveTheBottomEdge);
        EXPECT_TRUE(start.IsPressed());
        test::ReleaseAt(aboveTheBottomEdge);
        EXPECT_FALSE(start.IsPressed());
    }
    EXPECT_EQ(clicks, 2);
}

TEST_F(Sampler, ADragThatStartsOnAButtonScrollsAndATremblingTapClicks) {
    const Vec2 start = test::CenterOf(PickButton(2));
    // A wobble of 4 units still counts as a tap: one click, and the list stays at 0.
    test::Slide(start, start + Vec2(0, 4));
    test::ReleaseAt(start + Vec2(0, 4));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(list->Distance(), 0);

    const Vec2 end = start + Vec2(0, 120);
    test::Slide(start, end);
    EXPECT_FALSE(PickButton(2).Require<Button>().IsPressed());
    // The row ends under the finger to within a unit, so the movement spent on telling a drag from
    // a tap is not lost.
    EXPECT_NEAR(test::CenterOf(PickButton(2)).y, end.y, 1);
    // Holding still before the release takes away the speed; otherwise the list would coast and
    // the row would leave end.y.
    test::RunSeconds(0.5);
    test::ReleaseAt(end);
    test::RunSeconds(1);
    EXPECT_NEAR(test::CenterOf(PickButton(2)).y, end.y, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Sampler, TheListCoastsAndSpringsBackEvenWhileTheGameIsPaused) {
    // At scale 0 anything driven by scaled time stands still, so the list has to move by unscaled
    // time.
    Time::SetScale(0);
    const Vec2 middle = test::CenterOf(list->Self());
    test::Slide(middle, middle - Vec2(0, 300));
    // Past its start the list resists: a pull of 300 shifts it by more than 50 but less than 220.
    EXPECT_LT(list->Distance(), -50);
    EXPECT_GT(list->Distance(), -220);
    test::ReleaseAt(middle - Vec2(0, 300));
    test::RunSeconds(1.5);
    EXPECT_NEAR(list->Distance(), 0, 0.01f);

    test::Slide(middle, middle + Vec2(0, 300));
    test::ReleaseAt(middle + Vec2(0, 300));
    // On release less than 70% of the way is done, so coasting has to cover the rest.
    EXPECT_LT(list->Distance(), 0.7f * list->MaxDistance());
    test::RunSeconds(3);
    EXPECT_NEAR(list->NormalizedPosition().y, 0, 0.001f);
}

TEST_F(Sampler, TheWheelBringsRowsWithinReachAndStopsAtTheEnd) {
    EXPECT_FALSE(Pointers::Reaches(PickButton(11)));
    test::Send(WheelInput{test::CenterOf(PickButton(0)), {0, -50}});
    test::RunFrames(3);
    EXPECT_NEAR(list->Distance(), list->MaxDistance(), 0.01f);
    EXPECT_TRUE(Pointers::Reaches(PickButton(11)));

    EXPECT_FALSE(Pointers::Reaches(PickButton(7)));
    test::Tap(PickButton(7));
    EXPECT_EQ(clicks, 0);
}

TEST_F(Sampler, TheFieldTakesInputMethodTextUpToItsLimit) {
    std::vector<std::string> changes;
    field->changed.Subscribe(field, [&](const std::string& text) { changes.push_back(text); });
    test::Send(TextInput{"unheard"});
    test::Tap(field->Self());
    EXPECT_TRUE(Input::WantsText());

    test::Send(TextInput{"long", /*composing=*/true});
    EXPECT_EQ(Shown(), "long");
    EXPECT_FALSE(field->Self().Child("placeholder").IsActive());
    test::Send(TextInput{"龙王"});
    test::Strike(Key::Left);
    // The caret stands between the two characters. The line break is dropped and the text stops at
    // six characters, counted as characters and not bytes, so only abcd fits between them.
    test::Send(TextInput{"a\nbcdefg"});
    test::Strike(Key::End);
    test::Strike(Key::Backspace);
    EXPECT_EQ(changes, (std::vector<std::string>{"龙王", "龙abcd王", "龙abcd"}));

    // A tap on the left edge puts the caret before the first character, which Delete then removes.
    test::TapAt(field->Self().Child("text").Require<Rect>().ScreenArea().At({0, 0.5f}));
    test::Strike(Key::Delete);
    EXPECT_EQ(Shown(), "abcd");
}

TEST_F(Sampler, TheFieldLetsGoOnATapElsewhereAndWhenItIsDestroyed) {
    test::Tap(field->Self());
    test::Send(TextInput{"long", /*composing=*/true});
    test::Tap(Scene::Require("story"));
    EXPECT_FALSE(Input::WantsText());
    // Text that was still being composed is dropped when the field loses focus, not committed.
    EXPECT_EQ(Shown(), "");

    test::Tap(field->Self());
    Scene::Require("panel").Destroy();
    test::RunFrames();
    EXPECT_FALSE(Input::WantsText());
}

}  // namespace
}  // namespace engine
