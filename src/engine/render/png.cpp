#include "engine/render/png.h"

#include <SDL_image.h>

#include "engine/assets/sdl_surface.h"
#include "engine/core/error.h"

namespace engine {

void WritePng(Bitmap bitmap, const std::string& path, PngChannels channels) {
    const SdlSurface surface = ToSurface(std::move(bitmap), channels == PngChannels::Rgba);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
        throw Error("cannot write {}: {}", path, SDL_GetError());
    }
}

}  // namespace engine
