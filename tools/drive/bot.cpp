/*
 * Plays a match with one simulated finger on the joystick, advanced a step by each call of Act.
 * Every so many frames a new heading is chosen; the stick then turns towards it by a limited angle
 * per frame, and the outcome is posted as pointer input. Whether pressedAt is set decides between
 * pressing and moving, and outside a running match the finger is lifted.
 */
#include "drive/bot.h"

#include <algorithm>

#include "drive/bot_tactics.h"
#include "drive/elements.h"
#include "engine/ui/pointer.h"
#include "framework/pages/page_layout.h"
#include "modes/match/match.h"

namespace ravlo::drive {

using namespace engine;

namespace {

using Phase = PointerInput::Phase;

constexpr int OwnFinger = 9;
constexpr int QuickestDecisionFrames = 12;
constexpr int SlowestDecisionFrames = 40;
constexpr float AimErrorDegrees = 15;
constexpr int FramesToReadAnOffer = 45;
constexpr float ThumbDegreesPerFrame = 12;
constexpr float ThumbReachPixels = 60;
constexpr float FullTurn = 360;

}  // namespace

void Bot::Act() {
    const Match* match = SceneBase::Active<Match>();
    Object* stick = match && match->State() == GameState::Start ? RootCanvas().FindDescendant("gm_Joystick") : nullptr;
    if (!stick) {
        Lift();
        if (match && aim == Aim::Play) TakeRevive();
        return;
    }
    if (--framesToDecision <= 0) Decide(*match);
    // With the finger up the stick follows the snake's own heading, so that the first turn starts
    // from where it is going.
    if (!pressedAt) stickYaw = YawOf(match->Player->Forward());
    Steer(*stick);
}

// Only playing is done with a person's lapses; a script that asks for a death wants it soon.
void Bot::Decide(const Match& match) {
    if (aim == Aim::Play) {
        framesToDecision = lapses.Range(QuickestDecisionFrames, SlowestDecisionFrames);
        chosenYaw = YawOf(HeadingToThrive(match)) + lapses.Range(-AimErrorDegrees, AimErrorDegrees);
    } else {
        framesToDecision = QuickestDecisionFrames;
        chosenYaw = YawOf(HeadingToPerish(match));
    }
}

void Bot::Steer(Object& stick) {
    if (!pressedAt) {
        const Vec2 rest = CenterOf(stick.Child("normalPos"));
        const Object* touched = Pointers::HitTest(rest);
        if (touched && touched->IsWithin(stick)) Press(rest);
        return;
    }
    // The remainder lies within half a turn, so the shorter way round is taken: from 350 to 10
    // degrees it is 20, of which 12 are turned in this frame.
    const float turn = std::remainder(chosenYaw - stickYaw, FullTurn);
    stickYaw += std::clamp(turn, -ThumbDegreesPerFrame, ThumbDegreesPerFrame);
    const Vec3 direction = DirectionOfYaw(stickYaw);
    Post(Phase::Move, *pressedAt + Vec2(direction.x, direction.z) * ThumbReachPixels);
}

void Bot::TakeRevive() {
    Object* button = RootCanvas().FindDescendant("gameover_reviveBtn");
    if (!button || !Pointers::Reaches(*button)) {
        // Refilled while the button is out of reach, so the count runs down only while it can be
        // pressed.
        framesToDecision = FramesToReadAnOffer;
    } else if (--framesToDecision <= 0) {
        framesToDecision = FramesToReadAnOffer;
        Press(CenterOf(*button));
        Lift();
    }
}

void Bot::Press(Vec2 point) {
    pressedAt = point;
    Post(Phase::Down, point);
}

void Bot::Lift() {
    // The exchange clears the press, so a second call posts nothing.
    if (std::exchange(pressedAt, std::nullopt)) Post(Phase::Up, finger);
}

void Bot::Post(Phase phase, Vec2 point) {
    finger = point;
    Input::Post(PointerInput{phase, point, OwnFinger});
}

void SetBot(Game& game, std::optional<Bot::Aim> aim) {
    // Dropping the old bot first makes its destructor lift the finger before a new one plays. The
    // new bot is shared because std::function needs a callable that can be copied, and a Bot
    // cannot be.
    game.player = nullptr;
    if (aim) game.player = [bot = std::make_shared<Bot>(*aim)] { bot->Act(); };
}

}  // namespace ravlo::drive
