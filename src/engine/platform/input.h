// Pointers, keys and typing. The window, or a script, posts events; the start of each frame hands them out.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/signal.h"

namespace engine {

enum class Key { W, A, S, D, Up, Left, Down, Right, Backspace, Delete, Home, End, Enter, Escape };

enum class PointerButton { Primary, Secondary, Middle };

inline constexpr int MousePointer = -1;

struct PointerInput {
    // Cancel ends a press without a click, as when the window loses focus.
    enum class Phase { Down, Move, Up, Cancel };

    Phase phase = Phase::Move;
    Vec2 position{0};
    // MousePointer, or the number of a finger.
    int pointer = MousePointer;
    PointerButton button = PointerButton::Primary;
};

struct WheelInput {
    Vec2 position{0};
    // Positive is to the right and away from the player.
    Vec2 notches{0};
};

struct KeyInput {
    Key key = Key::Escape;
    // A key that is held down repeats this; only the first counts as a press.
    bool down = true;
};

struct TextInput {
    std::string text;
    // An input method is still working on it: it replaces the last such text, and is not yet part of the entry.
    bool composing = false;
};

using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput>;

// A finger on the screen.
struct Touch {
    int pointer = 0;
    Vec2 position{0};
    bool beganThisFrame = false;
    bool movedThisFrame = false;
};

namespace Input {

void Post(InputEvent event);
// Posts the release of every key and pointer that is held.
void ReleaseAll();

// The frame's step: raises Events for all that was posted, in order.
void Dispatch();
Signal<const InputEvent&>& Events();

bool IsHeld(Key key);
// Whether it went down, or up, in this frame.
bool WasPressed(Key key);
bool WasReleased(Key key);
// In the order in which they touched.
const std::vector<Touch>& Touches();

// Whether a text field is taking text, so that the window offers the input method.
bool WantsText();
void SetWantsText(bool wanted);

}  // namespace Input
}  // namespace engine
