// Presses, drags and typing as real input events, each followed by a frame.
#pragma once

#include "engine/platform/input.h"
#include "engine/ui/rect.h"
#include "support/frames.h"

namespace test {

// Posts pointer and key events to the engine's input queue and runs one frame after each, so that
// a press and its release never fall into the same frame. The other gestures are built on Send,
// and those aimed at an element go for its centre on the screen.
inline engine::Vec2 CenterOf(const engine::Object& element) { return element.Require<engine::Rect>().ScreenCenter(); }

inline void Send(engine::InputEvent event) {
    engine::Input::Post(std::move(event));
    RunFrames();
}

inline void PressAt(engine::Vec2 point, int pointer = engine::MousePointer) {
    Send(engine::PointerInput{engine::PointerInput::Phase::Down, point, pointer});
}

inline void MoveTo(engine::Vec2 point, int pointer = engine::MousePointer) {
    Send(engine::PointerInput{engine::PointerInput::Phase::Move, point, pointer});
}

inline void ReleaseAt(engine::Vec2 point, int pointer = engine::MousePointer) {
    Send(engine::PointerInput{engine::PointerInput::Phase::Up, point, pointer});
}

// Takes two frames, one for the press and one for the release.
inline void TapAt(engine::Vec2 point) {
    PressAt(point);
    ReleaseAt(point);
}

inline void Tap(const engine::Object& element) { TapAt(CenterOf(element)); }

// Presses and slides over ten frames, and holds on.
inline void Slide(engine::Vec2 from, engine::Vec2 to) {
    constexpr int Frames = 10;
    PressAt(from);
    // From x = 0 to x = 100 the moves go to 10, 20 and so on up to exactly 100. The pointer is
    // still down afterwards, so the caller ends the gesture with ReleaseAt.
    for (int frame = 1; frame <= Frames; ++frame) MoveTo(glm::mix(from, to, static_cast<float>(frame) / Frames));
}

inline void Strike(engine::Key key) {
    Send(engine::KeyInput{key, true});
    Send(engine::KeyInput{key, false});
}

}  // namespace test
