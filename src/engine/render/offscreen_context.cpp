#include "engine/render/offscreen_context.h"

#include <SDL.h>

#include "engine/core/error.h"

namespace engine {
namespace {

[[noreturn]] void Fail() { throw Error("Cannot draw offscreen: {}", SDL_GetError()); }

// Frames go to framebuffers of their own, so this is never drawn on.
SDL_Window* MakeTinyWindow() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) Fail();
    return window;
}

}  // namespace

OffscreenContext::Video::Video() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing polls for the quit event that SDL would turn an interrupt into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();
}

OffscreenContext::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

OffscreenContext::OffscreenContext()
    : window(MakeTinyWindow(), SDL_DestroyWindow), context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail();
}

}  // namespace engine
