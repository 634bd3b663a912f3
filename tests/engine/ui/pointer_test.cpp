/*
 * Sends simulated presses, moves and releases through the interface and checks who hears what, and
 * in which order. An Ear writes each callback into a string, and the tests compare that string
 * after each gesture. The Pointing fixture places two of them, a pad that takes drags and a button
 * that takes clicks. The later tests hide, destroy or cover these targets to see where a press may
 * still go.
 */
#include "engine/ui/pointer.h"

#include "support/canvas_fixture.h"

namespace engine {
namespace {

// Writes down what it hears.
struct Ear final : Component, PointerListener {
    explicit Ear(bool drags = false) : drags(drags) {}

    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerLeave(const PointerEvent&) override { heard += "leave "; }
    void OnClick(const PointerEvent&) override { heard += "click "; }
    bool TakesDrags() const override { return drags; }
    void OnDragBegin(const PointerEvent&) override { heard += "begin "; }
    void OnDrag(const PointerEvent&) override { heard += "drag "; }
    void OnDragEnd(const PointerEvent&) override { heard += "end "; }

    // Hands over the record and empties it, so each check sees only what happened since the one
    // before.
    std::string Heard() { return std::exchange(heard, {}); }

    bool drags;
    std::string heard;
};

// A pad in the bottom left corner, and a button with an icon in the middle of the screen.
class Pointing : public OnCanvas {
protected:
    // The screen's middle is (375, 667) and the pad fills the corner up to 300, so the first two
    // points hit their targets and the third misses both.
    static constexpr Vec2 OnPad{100, 100};
    static constexpr Vec2 OnButton{375, 667};
    static constexpr Vec2 Nowhere{700, 1300};

    Ear& pad = Add(R"({"Rect": {"anchor": "bottom-left", "size": 300}})").Add<Ear>(true);
    Ear& button = Add(R"({"Rect": {"size": 100}, "children": [{"Image": {"picture": "Icon/coin"}}]})").Add<Ear>();
};

TEST_F(Pointing, AClickNeedsThePressAndTheReleaseOnOneElement) {
    test::TapAt(OnButton);
    EXPECT_EQ(button.Heard(), "down up click ");

    // Leaving the button does not release its hold on the press: it still hears the release, but
    // there is no click.
    test::Slide(OnButton, Nowhere);
    test::ReleaseAt(Nowhere);
    EXPECT_EQ(button.Heard(), "down leave up ");

    // A press that begins elsewhere is not taken over by the element it slides onto.
    test::Slide(Nowhere, OnButton);
    test::ReleaseAt(OnButton);
    EXPECT_EQ(button.Heard(), "");

    test::PressAt(OnButton);
    // Ends the press without a place for it, so the button hears it end but must not take it for a
    // click.
    Input::ReleaseAll();
    test::RunFrames();
    EXPECT_EQ(button.Heard(), "down up ");
}

TEST_F(Pointing, APressBesideThePictureReachesNothing) {
    // Anchored by its right side to the left edge of the screen, the element lies wholly outside,
    // with its centre at x = -150.
    Ear& parked = Add(R"({"Rect": {"anchor": "left", "pivot": "right", "size": 300}})").Add<Ear>();
    test::TapAt(test::CenterOf(parked.Self()));
    EXPECT_EQ(parked.Heard(), "");
}

TEST_F(Pointing, OneFingerSteersWithNoDeadZoneWhileAnotherTaps) {
    test::PressAt(OnPad, 0);
    test::PressAt(OnButton, 1);
    // One pixel is enough to begin a drag. The release at Nowhere first moves the finger there,
    // which gives the second "drag" and the "leave" before "up" and "end".
    test::MoveTo(OnPad + Vec2(1, 0), 0);
    test::ReleaseAt(OnButton, 1);
    test::ReleaseAt(Nowhere, 0);
    EXPECT_EQ(button.Heard(), "down up click ");
    EXPECT_EQ(pad.Heard(), "down begin drag drag leave up end ");
}

TEST_F(Pointing, APressEndsSafelyOnAnElementThatWasHiddenOrDestroyed) {
    test::PressAt(OnButton);
    // A hidden element still hears the end of its press, so it cannot stay stuck as pressed, but
    // it gets no click.
    button.Self().SetActive(false);
    test::ReleaseAt(OnButton);
    EXPECT_EQ(button.Heard(), "down up ");

    test::PressAt(OnPad);
    pad.Self().Destroy();
    // Destroy takes effect as the frame runs. After this the pad may not be used, so the test goes
    // on with the pointer alone.
    test::RunFrames();
    test::MoveTo(Nowhere);
    test::ReleaseAt(OnPad);
    EXPECT_EQ(Pointers::HitTest(OnPad), nullptr);
}

TEST_F(Pointing, OnlyWhatIsSolidCovers) {
    // The flag tells whether the node keeps presses from the button. An invisible but solid
    // picture does. The bar is 500 wide at 200 above the middle; turned upright it spans -50 to
    // 450 and crosses the middle, which it would miss unturned. A node squashed to no height
    // covers nothing, and a mask from 20 to 40 on x cuts its icon away from the middle.
    const std::pair<std::string_view, bool> covers[] = {
        {R"({"extends": "UI/Kit/Popup", "with": {"title": "设置"}})", true},
        {R"({"Fade": {"opacity": 0}, "Image": {"picture": "Icon/lock"}})", true},
        {R"({"rotation": [0, 0, 90], "Rect": {"at": [0, 200], "size": [500, 10]}, "Image": {}})", true},
        {R"({"Text": {"text": "龙"}})", false},
        {R"({"Image": {"picture": "Icon/lock", "solid": false}})", false},
        {R"({"Fade": {"solid": false}, "children": [{"Image": {"picture": "Icon/lock"}}]})", false},
        {R"({"scale": [1, 0, 1], "Image": {"picture": "Icon/lock"}})", false},
        {R"({"Rect": {"at": [30, 0], "size": 20}, "Mask": {}, "children": [{"Image": {"picture": "Icon/lock"}}]})",
         false}};
    for (const auto& [node, blocks] : covers) {
        Object& cover = Add(node);
        // The query and a real tap are checked side by side, since both must give the same answer.
        EXPECT_EQ(Pointers::Reaches(button.Self()), !blocks) << node;
        test::TapAt(OnButton);
        EXPECT_EQ(button.Heard().empty(), blocks) << node;
        cover.DestroyNow();
    }
}

}  // namespace
}  // namespace engine
