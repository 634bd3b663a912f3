// A player's hands. Everything here posts the same input events that the window does.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "drive/game.h"
#include "engine/platform/input.h"

namespace ravlo::drive {

struct NamedKey {
    std::string_view name;
    engine::Key key;
};

std::span<const NamedKey> Keys();

// Each of these runs at least one frame, in which the game answers.
void Tap(Game& game, engine::Vec2 point);
void Press(Game& game, engine::Vec2 point);
void Move(Game& game, engine::Vec2 offset);
void Release(Game& game);
void Drag(Game& game, engine::Vec2 point, engine::Vec2 offset);
void Send(Game& game, engine::InputEvent event);

}  // namespace ravlo::drive
