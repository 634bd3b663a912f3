// Turns SDL's mouse, finger, key and text events into the engine's input.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/input.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace engine {

// How the window's coordinates, which start top left and may be coarser than its pixels, map to screen points.
struct WindowSpace {
    IVec2 coordinates{1};
    IVec2 pixels{1};

    // Where the picture begins; more than 0 in a pillarboxed window.
    int PictureLeft() const;
    Vec2 ToScreen(Vec2 windowPoint) const;
    Vec2 ToWindow(Vec2 screenPoint) const;
};

class WindowInput {
public:
    // Events that are no input are ignored.
    void Post(const SDL_Event& event, const WindowSpace& space);

private:
    void PostFinger(const SDL_TouchFingerEvent& event, PointerInput::Phase phase, const WindowSpace& space);

    // SDL's ids of the fingers that are down; a finger's number is its place here.
    std::vector<std::optional<int64_t>> fingers;
};

}  // namespace engine
