// Bitmaps to and from SDL's surfaces, whose alpha is not premultiplied.
#pragma once

#include <memory>
#include <optional>

#include "engine/assets/bitmap.h"

struct SDL_Surface;

namespace engine {

struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
};
using SdlSurface = std::unique_ptr<SDL_Surface, FreeSurface>;

// Without `keepsAlpha`, the bitmap as it looks on black. Null if SDL fails.
SdlSurface ToSurface(Bitmap bitmap, bool keepsAlpha = true);
std::optional<Bitmap> ToBitmap(const SdlSurface& surface);

}  // namespace engine
