// The game's window, with its OpenGL ES 3 context. It keeps Screen at the size of its picture and posts its input.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/platform/window_input.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    std::string iconAddress;
    std::optional<IVec2> size;  // Left out, the window fits the desktop.
};

class Window {
public:
    // Throws when there is no display or no OpenGL ES 3.
    explicit Window(const WindowOptions& options);

    // Closing the window ends in Device::Quit, as signals do (Device::QuitOnSignals).
    void TakeEvents();

    bool IsVisible() const;
    const WindowSpace& Space() const { return space; }
    void ShowDrawnFrame();

private:
    struct Video {
        Video();
        Video(const Video&) = delete;
        ~Video();
    };

    void Measure();
    void FollowGameWishes();

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    WindowSpace space;
    WindowInput input;
};

}  // namespace engine
