/*
 * Feeds pointer and key input to the two steering pads and compares the directions they report
 * with where the handle is drawn. AddPad must come first in each test, because it builds the
 * children that a pad works with and sets the handle that Handler() reads. Input sent through
 * Send() takes effect within the call, so most checks need no frame in between.
 */
#include <array>

#include "engine/core/random.h"
#include "engine/ui/fade.h"
#include "framework/widgets/joystick_button.h"
#include "framework/widgets/key_board_component.h"
#include "on_bench.h"

namespace ravlo {
namespace {

using namespace engine;
using namespace test;
using testing::ElementsAre;

class Steering : public OnBench {
protected:
    // The component is added last, when its three children already exist. The resting place is
    // centred 200 above the bottom edge, which on a screen 750 wide is (375, 200).
    template <class Pad>
    Pad& AddPad() {
        pad = Add(R"({"Rect": {"stretch": true}, "children": [
            {"name": "normalPos", "Rect": {"anchor": "bottom", "size": 0, "at": [0, 200]}},
            {"name": "background", "Rect": {"size": 200}},
            {"name": "handler", "Rect": {"size": 80}}]})");
        return pad->Add<Pad>();
    }

    Vec2 Handler() const { return CenterOf(pad->Child("handler")); }

    Handle<Object> pad;
};

TEST_F(Steering, TheStickJumpsToThePressAndRestsAtTheRelease) {
    auto& stick = AddPad<JoystickButton>();
    std::vector<Vec2> axes;
    stick.onAxis.Subscribe(stick, [&](Vec2 axis) { axes.push_back(axis); });
    // A press with the secondary button must leave the stick at rest.
    Send(PointerInput{PointerInput::Phase::Down, {100, 700}, MousePointer, PointerButton::Secondary});
    Send(PointerInput{PointerInput::Phase::Up, {100, 700}, MousePointer, PointerButton::Secondary});
    EXPECT_EQ(stick.CurrentState(), JoystickButton::Status::Reset);

    PressAt({100, 700});
    MoveTo({100, 725});
    MoveTo({220, 700});
    // The stick's reach is 50: moving 25 up gives 0.5, and moving 120 right is cut to 1, which
    // leaves the handle at 100 + 50 = 150. The press alone reports no axis.
    EXPECT_THAT(axes, ElementsAre(IsAt(0, 0.5), IsAt(1, 0)));
    EXPECT_THAT(Handler(), IsAt(150, 700));
    EXPECT_EQ(pad->Require<Fade>().Opacity(), 1);

    ReleaseAt({220, 700});
    EXPECT_THAT(Handler(), IsAt(375, 200));
    EXPECT_EQ(pad->Require<Fade>().Opacity(), 0.5f);

    // A taller screen must not shift the resting place, which is anchored to the bottom.
    Screen::SetSize({750, 1600});
    RunFrames();
    EXPECT_THAT(Handler(), IsAt(375, 200));
}

TEST_F(Steering, KeysMakeDiagonalsAndAStrayReleaseIsIgnored) {
    // Pressed before the pad exists, so the pad never saw it go down and its release below must
    // report nothing.
    Send(KeyInput{Key::S, true});
    auto& keys = AddPad<KeyBoardComponent>();
    RunFrames();
    keys.onDown.Subscribe(keys, [](Vec3 way) { journal.push_back(fmt::format("down {} {}", way.x, way.z)); });
    keys.onUp.Subscribe(keys, [](Vec3 way) { journal.push_back(fmt::format("up {} {}", way.x, way.z)); });

    Send(KeyInput{Key::S, false});
    Send(KeyInput{Key::W, true});
    Send(KeyInput{Key::Right, true});
    // Each axis moves the handle by the full 50, so a diagonal is not shortened to the length of a
    // single direction.
    EXPECT_THAT(Handler(), IsAt(425, 250));
    Send(KeyInput{Key::W, false});
    Send(KeyInput{Key::S, true});
    Send(KeyInput{Key::S, false});
    Send(KeyInput{Key::Right, false});
    // Letting go of one of two keys reports the direction that remains as another "down". "up"
    // comes only with the last key and carries the direction held until then.
    EXPECT_THAT(Happened(), ElementsAre("down 0 1", "down 1 1", "down 1 0", "down 1 -1", "down 1 0", "up 1 0"));
    EXPECT_THAT(Handler(), IsAt(375, 200));
}

TEST_F(Steering, InAnyOrderOfKeysTheDirectionIsOneOfThoseHeld) {
    using Pad = KeyBoardComponent;
    const std::array<std::pair<Key, Vec3>, 5> bound{{{Key::W, Pad::upV3},
                                                     {Key::Up, Pad::upV3},
                                                     {Key::A, Pad::leftV3},
                                                     {Key::S, Pad::downV3},
                                                     {Key::D, Pad::rightV3}}};
    auto& keys = AddPad<Pad>();
    Vec3 direction(0);
    keys.onDown.Subscribe(keys, [&](Vec3 way) { direction = way; });
    keys.onUp.Subscribe(keys, [&](Vec3) { direction = Vec3(0); });

    // A fixed seed repeats the same key sequence in every run, so a failing step can be
    // reproduced.
    RandomStream random(3);
    for (int step = 0; step < 1000; ++step) {
        const Key key = bound[random.Range(0, 5)].first;
        // Toggles the key: a held one is released and a free one pressed.
        Send(KeyInput{key, !Input::IsHeld(key)});

        // Both corners start at zero, so with no key held the box is a single point and the
        // direction has to be zero.
        Vec3 least(0);
        Vec3 most(0);
        for (const auto& [each, way] : bound) {
            if (!Input::IsHeld(each)) continue;
            least = glm::min(least, way);
            most = glm::max(most, way);
        }
        ASSERT_EQ(glm::clamp(direction, least, most), direction) << step;
        // Opposite keys must not cancel out. With W and S held, z spans -1 to 1, the corners
        // differ, and the direction must be one of the two.
        ASSERT_EQ(direction == Vec3(0), least == most) << step;
    }
}

}  // namespace
}  // namespace ravlo
