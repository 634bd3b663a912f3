/*
 * Converts between bitmaps, whose colours are multiplied by their alpha, and SDL surfaces, whose
 * colours are not. ToBitmap multiplies after conversion, and ToSurface divides beforehand if alpha
 * is kept.
 */
#include "engine/assets/sdl_surface.h"

#include <SDL_surface.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int Opaque = 255;

template <class Change>
void ChangeColors(Bitmap& bitmap, Change change) {
    for (std::size_t start = 0; start < bitmap.pixels.size(); start += Bitmap::Channels) {
        std::uint8_t* pixel = &bitmap.pixels[start];
        for (int i = 0; i < 3; ++i) pixel[i] = static_cast<std::uint8_t>(change(pixel[i], pixel[3]));
    }
}

// Adding half the divisor rounds to the nearest: 3 at alpha 128 gives 511 / 255 = 2, not 1.
int Premultiplied(int part, int alpha) { return (part * alpha + Opaque / 2) / Opaque; }

// Alpha 0 would divide by zero, and a part above its alpha would pass 255 without the limit.
int Unpremultiplied(int part, int alpha) { return alpha > 0 ? std::min(part * Opaque / alpha, Opaque) : part; }

}  // namespace

void FreeSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SdlSurface ToSurface(Bitmap bitmap, bool keepsAlpha) {
    if (keepsAlpha) ChangeColors(bitmap, Unpremultiplied);
    // This surface only borrows the bitmap's pixels. The conversion below copies them, so the
    // result outlives `bitmap`.
    const SdlSurface view(SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 0,
                                                             bitmap.width * Bitmap::Channels, SDL_PIXELFORMAT_RGBA32));
    return SdlSurface(
        SDL_ConvertSurfaceFormat(view.get(), keepsAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24, 0));
}

std::optional<Bitmap> ToBitmap(const SdlSurface& surface) {
    const SdlSurface rgba(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        // SDL may pad its rows, so each is found by pitch and copied separately.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
        std::copy_n(row, rgba->w * Bitmap::Channels, bitmap.At(0, y));
    }
    ChangeColors(bitmap, Premultiplied);
    return bitmap;
}

}  // namespace engine
