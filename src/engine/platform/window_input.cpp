/*
 * Sorts SDL events by type and posts them as pointer, wheel, key and text input, turning positions
 * into screen points on the way. Keys and buttons without a counterpart in the engine are dropped.
 * WindowSpace converts between window and screen points in both directions. Fingers need state: a
 * list of slots gives each one a small number that it keeps from its touch until it lifts.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include <algorithm>

#include "engine/platform/window_layout.h"

namespace engine {
namespace {

using Phase = PointerInput::Phase;

// Keys go by their place, so that W, A, S and D form a cross on every layout.
std::optional<Key> KeyAt(SDL_Scancode place) {
    switch (place) {
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_DELETE: return Key::Delete;
    case SDL_SCANCODE_HOME: return Key::Home;
    case SDL_SCANCODE_END: return Key::End;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    default: return std::nullopt;
    }
}

std::optional<PointerButton> ButtonOf(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return PointerButton::Primary;
    case SDL_BUTTON_RIGHT: return PointerButton::Secondary;
    case SDL_BUTTON_MIDDLE: return PointerButton::Middle;
    default: return std::nullopt;
    }
}

void PostButton(const SDL_MouseButtonEvent& event, const WindowSpace& space) {
    const auto button = ButtonOf(event.button);
    if (!button) return;
    const Phase phase = event.state == SDL_PRESSED ? Phase::Down : Phase::Up;
    Input::Post(PointerInput{phase, space.ToScreen(Vec2(event.x, event.y)), MousePointer, *button});
}

void PostWheel(const SDL_MouseWheelEvent& event, const WindowSpace& space) {
    Input::Post(WheelInput{space.ToScreen(Vec2(event.mouseX, event.mouseY)), {event.preciseX, event.preciseY}});
}

void PostKey(const SDL_KeyboardEvent& event) {
    if (const auto key = KeyAt(event.keysym.scancode)) Input::Post(KeyInput{*key, event.state == SDL_PRESSED});
}

}  // namespace

// Half of what the picture leaves over: a window of 800x600 pixels holds a picture 450 wide, which
// begins at (800 - 450) / 2 = 175.
int WindowSpace::PictureLeft() const { return (pixels.x - PictureIn(pixels).x) / 2; }

// Scales to pixels first, since the left margin and the height are counted in them, then flips y
// to run upward. With 400x300 coordinates on 800x600 pixels, (200, 100) becomes pixel (400, 200)
// and screen point (225, 400).
Vec2 WindowSpace::ToScreen(Vec2 windowPoint) const {
    const Vec2 pixel = windowPoint * Vec2(pixels) / Vec2(coordinates);
    return {pixel.x - static_cast<float>(PictureLeft()), static_cast<float>(pixels.y) - pixel.y};
}

// Undoes the steps of ToScreen in reverse order, so the two must change together.
Vec2 WindowSpace::ToWindow(Vec2 screenPoint) const {
    const Vec2 pixel{screenPoint.x + static_cast<float>(PictureLeft()), static_cast<float>(pixels.y) - screenPoint.y};
    return pixel * Vec2(coordinates) / Vec2(pixels);
}

void WindowInput::Post(const SDL_Event& event, const WindowSpace& space) {
    switch (event.type) {
    case SDL_MOUSEMOTION:
        return Input::Post(PointerInput{Phase::Move, space.ToScreen(Vec2(event.motion.x, event.motion.y))});
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return PostButton(event.button, space);
    case SDL_MOUSEWHEEL: return PostWheel(event.wheel, space);
    case SDL_FINGERDOWN: return PostFinger(event.tfinger, Phase::Down, space);
    case SDL_FINGERMOTION: return PostFinger(event.tfinger, Phase::Move, space);
    case SDL_FINGERUP: return PostFinger(event.tfinger, Phase::Up, space);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return PostKey(event.key);
    case SDL_TEXTINPUT: return Input::Post(TextInput{event.text.text});
    case SDL_TEXTEDITING: return Input::Post(TextInput{event.edit.text, true});
    case SDL_WINDOWEVENT:
        if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
        // Later motion or lifting of these fingers finds no slot and is dropped until they touch
        // anew.
        fingers.clear();
        return Input::ReleaseAll();
    default: return;
    }
}

// A finger that lifts leaves its slot empty instead of closing the gap, so the others keep their
// numbers: when 0 and 1 are down and 0 lifts, the next touch gets 0 while 1 remains 1.
void WindowInput::PostFinger(const SDL_TouchFingerEvent& event, Phase phase, const WindowSpace& space) {
    auto finger = std::ranges::find(fingers, std::optional(event.fingerId));
    if (finger == fingers.end()) {
        if (phase != Phase::Down) return;
        finger = std::ranges::find_if(fingers, [](const auto& id) { return !id; });
        if (finger == fingers.end()) finger = fingers.emplace(finger);
    }
    *finger = phase == Phase::Up ? std::nullopt : std::optional(event.fingerId);
    // SDL gives touch positions as fractions of the window, so they are scaled to window
    // coordinates first.
    const Vec2 position = space.ToScreen(Vec2(event.x, event.y) * Vec2(space.coordinates));
    Input::Post(PointerInput{phase, position, static_cast<int>(finger - fingers.begin())});
}

}  // namespace engine
