/*
 * Turns taps, drags and other input into posted events and runs the frames in which the game
 * handles them. Send posts one event and runs one frame. The pointer gestures share game.pointer,
 * which holds where the finger was last put, so Move and Release carry on from there.
 */
#include "drive/gestures.h"

namespace ravlo::drive {

using namespace engine;

namespace {

using Phase = PointerInput::Phase;

constexpr int FramesPerMove = 12;

constexpr NamedKey KeyTable[] = {
    {"W", Key::W},           {"A", Key::A},           {"S", Key::S},
    {"D", Key::D},           {"Up", Key::Up},         {"Left", Key::Left},
    {"Down", Key::Down},     {"Right", Key::Right},   {"Backspace", Key::Backspace},
    {"Delete", Key::Delete}, {"Home", Key::Home},     {"End", Key::End},
    {"Enter", Key::Enter},   {"Escape", Key::Escape},
};

void PostPress(Game& game, Vec2 point) {
    game.pointer = point;
    Input::Post(PointerInput{Phase::Move, point});
    Input::Post(PointerInput{Phase::Down, point});
}

}  // namespace

std::span<const NamedKey> Keys() { return KeyTable; }

void Send(Game& game, InputEvent event) {
    Input::Post(std::move(event));
    game.RunFrame();
}

// PostPress runs no frame, so the press and its release reach the game in the same one; Press
// spends a frame between them.
void Tap(Game& game, Vec2 point) {
    PostPress(game, point);
    Release(game);
}

void Press(Game& game, Vec2 point) {
    PostPress(game, point);
    game.RunFrame();
}

void Move(Game& game, Vec2 offset) {
    const Vec2 start = game.pointer;
    for (int frame = 1; frame <= FramesPerMove; ++frame) {
        // Measured from the start and not summed up, so the twelfth step, 12/12, lands on start +
        // offset with no drift.
        game.pointer = start + offset * (static_cast<float>(frame) / FramesPerMove);
        Send(game, PointerInput{Phase::Move, game.pointer});
    }
}

void Release(Game& game) { Send(game, PointerInput{Phase::Up, game.pointer}); }

void Drag(Game& game, Vec2 point, Vec2 offset) {
    Press(game, point);
    Move(game, offset);
    Release(game);
}

}  // namespace ravlo::drive
