#include "drive/monkey.h"

#include "drive/elements.h"
#include "drive/gestures.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rect.h"

namespace ravlo::drive {

using namespace engine;

namespace {

constexpr float LongestPauseSeconds = 0.4f;
constexpr float MostWheelNotches = 5;

constexpr const char* Texts[] = {
    "a", "龙", " ", "0", "-1", ";:", "{0}%s\"\\", "🐉", "a name far too long for any field to hold"};

class Monkey {
public:
    explicit Monkey(Game& game) : game(game), random(game.monkeyRandom) {}

    void Act() {
        // Listed as often as they should happen.
        static constexpr void (Monkey::* Acts[])() = {
            &Monkey::TapWidget,   &Monkey::TapWidget,    &Monkey::TapWidget,    &Monkey::TapTwice,
            &Monkey::TapAnywhere, &Monkey::DragAnywhere, &Monkey::DragAnywhere, &Monkey::ToggleKey,
            &Monkey::ToggleKey,   &Monkey::Type,         &Monkey::TurnWheel};
        (this->*Any(Acts))();
        game.RunFor(random.Range(0.0f, LongestPauseSeconds));
    }

private:
    auto Any(const auto& list) -> decltype(list[0]) { return list[random.Range(0, static_cast<int>(std::size(list)))]; }

    Vec2 AnyPoint() { return Vec2(Screen::Size()) * Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)}; }

    // Blind taps seldom find a small button.
    Vec2 AnyWidget() {
        std::vector<Vec2> centers;
        for (Object* object : AllObjects()) {
            if (object->Get<Rect>() && object->Get<PointerListener>() && IsTappable(*object).holds)
                centers.push_back(CenterOf(*object));
        }
        return centers.empty() ? AnyPoint() : Any(centers);
    }

    void TapWidget() { Tap(game, AnyWidget()); }
    void TapAnywhere() { Tap(game, AnyPoint()); }

    void TapTwice() {
        TapWidget();
        Tap(game, game.pointer);
    }

    void DragAnywhere() {
        const Vec2 start = AnyPoint();
        Drag(game, start, AnyPoint() - start);
    }

    void ToggleKey() {
        const Key key = Any(Keys()).key;
        Send(game, KeyInput{key, !Input::IsHeld(key)});
    }

    void Type() { Send(game, TextInput{Any(Texts)}); }
    void TurnWheel() { Send(game, WheelInput{AnyPoint(), {0, random.Range(-MostWheelNotches, MostWheelNotches)}}); }

    Game& game;
    RandomStream& random;
};

}  // namespace

void RunMonkey(Game& game, double seconds) {
    Monkey monkey(game);
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) monkey.Act();
    Input::ReleaseAll();
    game.RunFrame();
}

}  // namespace ravlo::drive
