#include "engine/render/offscreen_context.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "engine/core/error.h"
#include "engine/render/gl_version.h"

namespace engine {
namespace {

[[noreturn]] void Fail() { throw Error("cannot draw offscreen: {}", SDL_GetError()); }

void LoadDriver() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nothing polls for the quit event that SDL would turn an interrupt into.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail();

    gl::AskForEs3();
    if (SDL_GL_LoadLibrary(nullptr) != 0) Fail();
}

// Frames go to framebuffers of their own, so this is never drawn on.
SDL_Window* MakeTinyWindow() {
    LoadDriver();
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) Fail();
    return window;
}

// Mesa keeps memory in its globals and never frees it. Were the driver unloaded, LeakSanitizer would report all that.
void KeepLibrariesLoaded() {
    for (const link_map* library = _r_debug.r_map; library != nullptr; library = library->l_next) {
        dlopen(library->l_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
    }
}

}  // namespace

OffscreenContext::OffscreenContext()
    : window(MakeTinyWindow(), SDL_DestroyWindow), context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail();
    KeepLibrariesLoaded();
}

}  // namespace engine
