// An OpenGL ES 3 context with no window and no display, for tools and tests. Make it before a Renderer.
#pragma once

#include <memory>

struct SDL_Window;

namespace engine {

class OffscreenContext {
public:
    // Throws if the machine has no driver that can do it.
    OffscreenContext();

private:
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace engine
