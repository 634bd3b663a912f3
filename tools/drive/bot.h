// A player for the matches. It has a finger of its own on the HUD's stick, and is about as quick as a person.
#pragma once

#include <optional>

#include "drive/bot_tactics.h"
#include "drive/game.h"
#include "engine/core/random.h"
#include "engine/platform/input.h"
#include "engine/scene/object.h"

namespace ravlo::drive {

class Bot {
public:
    enum class Aim { Play, Die };

    explicit Bot(Aim aim) : aim(aim) {}
    Bot(const Bot&) = delete;
    ~Bot() { Lift(); }

    // Posts its input for the coming frame.
    void Act();

private:
    void Decide(const Match& match);
    void Steer(engine::Object& stick);
    void TakeRevive();
    void Press(engine::Vec2 point);
    void Lift();
    void Post(engine::PointerInput::Phase phase, engine::Vec2 point);

    Aim aim;
    engine::RandomStream lapses{1};
    // Where the finger came down, while it is on the screen.
    std::optional<engine::Vec2> pressedAt;
    engine::Vec2 finger{0};
    float stickYaw = 0;
    float chosenYaw = 0;
    int framesToDecision = 0;
};

// With no aim there is no bot.
void SetBot(Game& game, std::optional<Bot::Aim> aim);

}  // namespace ravlo::drive
