// The kind of context that the renderer needs, for all who make one.
#pragma once

#include <SDL_video.h>

namespace engine::gl {

// Before the window is made. Frames are drawn in framebuffers of their own, so it needs no depth.
inline void AskForEs3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

}  // namespace engine::gl
