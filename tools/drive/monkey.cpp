/*
 * Plays at random for a given time: each act picks one kind of input, lets the game run for up to
 * LongestPauseSeconds and then notes which scene and pages are showing. The random stream and the
 * counts in met belong to game.monkey and carry over to the next run, while the second finger in
 * heldAt belongs to one run. Those counts also steer the choice of widgets, towards the ones
 * tapped less.
 */
#include "drive/monkey.h"

#include <algorithm>

#include "drive/bot.h"
#include "drive/elements.h"
#include "drive/gestures.h"
#include "engine/core/clock.h"
#include "engine/core/time.h"
#include "engine/platform/screen.h"
#include "engine/platform/window_layout.h"
#include "engine/scene/scene.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/pages/ui_page.h"
#include "framework/util/date_time.h"

namespace ravlo::drive {

using namespace engine;

namespace {

using Phase = PointerInput::Phase;

constexpr float LongestPauseSeconds = 0.4f;
constexpr float MostWheelNotches = 5;
// Keeps this pointer apart from the one that the gestures move, which pass no id.
constexpr int SecondFinger = 1;
constexpr int LargestWindowSide = 2000;
constexpr int ActsPerUpset = 40;

constexpr const char* Texts[] = {"a",  "龙",        " ",  "0",        "-1",
                                 ";:", "{0}%s\"\\", "🐉", "RAVLO888", "a name far too long for any field to hold"};

// The steps of 8 and 32 days are longer than a week and than any month, so each is sure to cross
// into a new one. The negative steps turn the clock back.
constexpr int ClockJumpHours[] = {-30, -1, 1, 7, 24, 24 * 8, 24 * 32};

// Tapped as often as the rest, these would let no match reach its end and no saved state last.
constexpr std::string_view Spoilers[] = {"gm_settingsBtn", "settings_backBtn", "setting_clearCacheBtn"};
constexpr int PassesPerSpoiler = 8;

// The search for a page starts at the widget itself and goes up to the nearest UIPage. Buttons of
// the same name on two pages are thus counted apart.
std::string LabelOf(const Object& widget) {
    for (const Object* each = &widget; each; each = each->Parent()) {
        if (each->Get<UIPage>()) return each->Name() + "/" + widget.Name();
    }
    return "(no page)/" + widget.Name();
}

class Monkey {
public:
    explicit Monkey(Game& game) : game(game), random(game.monkey.random), met(game.monkey.met) {}

    void Act() {
        // Listed as often as they should happen.
        static constexpr void (Monkey::* Acts[])() = {
            &Monkey::TapWidget,    &Monkey::TapWidget,   &Monkey::TapWidget,   &Monkey::TapWidget,
            &Monkey::TapTwice,     &Monkey::TapTogether, &Monkey::TapAnywhere, &Monkey::DragAnywhere,
            &Monkey::ToggleFinger, &Monkey::ToggleKey,   &Monkey::Type,        &Monkey::TurnWheel};
        // One act in 40 is an upset and ChangeBot fills two of the four places, so a resize comes
        // about once in 160 acts, as does a clock jump.
        static constexpr void (Monkey::* Upsets[])() = {&Monkey::Resize, &Monkey::JumpClock, &Monkey::ChangeBot,
                                                        &Monkey::ChangeBot};
        (this->*(OneIn(ActsPerUpset) ? Any(Upsets) : Any(Acts)))();
        game.RunFor(random.Range(0.0f, LongestPauseSeconds));
        LookAround();
    }

private:
    // Counts on Range leaving out its upper bound for integers, since list[size] would be past the
    // end. OneIn does too: OneIn(8) draws from 0 to 7.
    auto Any(const auto& list) -> decltype(list[0]) { return list[random.Range(0, static_cast<int>(std::size(list)))]; }
    bool OneIn(int times) { return random.Range(0, times) == 0; }

    Vec2 AnyPoint() { return Vec2(Screen::Size()) * Vec2{random.Range(0.0f, 1.0f), random.Range(0.0f, 1.0f)}; }

    // Blind taps seldom find a small button. Of two that it could tap, it takes the less familiar.
    Vec2 AnyWidget() {
        std::vector<Object*> widgets = TappableWidgets();
        // Seven times in eight the spoilers are struck from the list, which leaves them rare but
        // still within reach.
        if (!OneIn(PassesPerSpoiler))
            std::erase_if(widgets, [](Object* widget) { return std::ranges::count(Spoilers, widget->Name()) > 0; });
        if (widgets.empty()) return AnyPoint();
        // Both draws may give the same widget, and on a tie min keeps the first. With counts of 5
        // and 2 the second is taken; a label not yet in met counts as 0.
        const Object* chosen = std::ranges::min({Any(widgets), Any(widgets)}, {}, [&](const Object* widget) {
            const auto known = met.find(LabelOf(*widget));
            return known == met.end() ? 0 : known->second;
        });
        ++met[LabelOf(*chosen)];
        return CenterOf(*chosen);
    }

    void LookAround() {
        ++met[std::string(Scene::Name())];
        // Runs after every act, so a page that stays open is counted again each time: the number
        // tells how long it was around, not how often it opened.
        for (const auto& entry : GameUICtr::Instance().OpenUIPage()) {
            if (entry.page) ++met[entry.name];
        }
    }

    void TapWidget() { Tap(game, AnyWidget()); }
    void TapAnywhere() { Tap(game, AnyPoint()); }

    void TapTwice() {
        TapWidget();
        // Taps the same point again even if the first tap has changed what lies there.
        Tap(game, game.pointer);
    }

    // Two fingers in one frame, so that neither tap finds the other's page in the way.
    void TapTogether() {
        if (!heldAt) ToggleFinger();
        const Vec2 point = AnyWidget();
        // Posted without a frame, so the one that Tap runs handles this release along with the
        // whole tap. The exchange empties heldAt, and the next ToggleFinger presses again.
        Input::Post(PointerInput{Phase::Up, *std::exchange(heldAt, std::nullopt), SecondFinger});
        Tap(game, point);
    }

    // The finger stays down through whatever comes next.
    void ToggleFinger() {
        if (heldAt) return Send(game, PointerInput{Phase::Up, *std::exchange(heldAt, std::nullopt), SecondFinger});
        heldAt = AnyWidget();
        Send(game, PointerInput{Phase::Down, *heldAt, SecondFinger});
    }

    void DragAnywhere() {
        const Vec2 start = AnyPoint();
        // Drag wants an offset, so the end, itself a point on the screen, is given relative to the
        // start.
        Drag(game, start, AnyPoint() - start);
    }

    void ToggleKey() {
        const Key key = Any(Keys()).key;
        // Input's own record decides between press and release, so a key can stay down until a
        // later act draws it again.
        Send(game, KeyInput{key, !Input::IsHeld(key)});
    }

    void Type() { Send(game, TextInput{Any(Texts)}); }
    void TurnWheel() { Send(game, WheelInput{AnyPoint(), {0, random.Range(-MostWheelNotches, MostWheelNotches)}}); }

    void Resize() {
        Screen::SetSize(PictureIn(
            {random.Range(SmallestWindow.x, LargestWindowSide), random.Range(SmallestWindow.y, LargestWindowSide)}));
    }

    void JumpClock() { Clock::Simulate(Clock::Now() + Any(ClockJumpHours) * MillisecondsPerHour); }

    // Random steering neither grows nor dies much.
    void ChangeBot() {
        static constexpr std::optional<Bot::Aim> Aims[] = {Bot::Aim::Play, Bot::Aim::Die, std::nullopt};
        SetBot(game, Any(Aims));
    }

    Game& game;
    RandomStream& random;
    std::map<std::string, int>& met;
    // Where the second finger went down, or nothing while it is up. Its release is posted at the
    // same point.
    std::optional<Vec2> heldAt;
};

}  // namespace

void RunMonkey(Game& game, double seconds) {
    const IVec2 size = Screen::Size();
    Monkey monkey(game);
    // The time is looked at only between acts, so the last act may run past the end. With 0
    // seconds there is no act at all.
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() < end;) monkey.Act();
    // The aim ends as nullopt whatever it was before the run, while the screen gets back the size
    // it had.
    SetBot(game, std::nullopt);
    Screen::SetSize(size);
    // A finger may still be down, and heldAt goes away with the monkey. The frame after this lets
    // the game answer the releases before the next command.
    Input::ReleaseAll();
    game.RunFrame();
}

}  // namespace ravlo::drive
