#include "engine/render/png.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

#include "engine/core/error.h"

namespace engine {
namespace {

using SdlSurface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

void Unpremultiply(Bitmap& bitmap) {
    constexpr int Opaque = 255;
    for (std::size_t start = 0; start < bitmap.pixels.size(); start += Bitmap::Channels) {
        std::uint8_t* pixel = &bitmap.pixels[start];
        if (pixel[3] == 0) continue;
        for (int channel = 0; channel < 3; ++channel) {
            pixel[channel] = static_cast<std::uint8_t>(std::min(pixel[channel] * Opaque / pixel[3], Opaque));
        }
    }
}

}  // namespace

void WritePng(Bitmap bitmap, const std::string& path, PngChannels channels) {
    constexpr int BitsPerPixel = 32;

    if (channels == PngChannels::Rgba) Unpremultiply(bitmap);
    const SdlSurface source(
        SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, BitsPerPixel,
                                           bitmap.width * Bitmap::Channels, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    const Uint32 format = channels == PngChannels::Rgb ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32;
    const SdlSurface converted(SDL_ConvertSurfaceFormat(source.get(), format, 0), SDL_FreeSurface);
    if (!converted || IMG_SavePNG(converted.get(), path.c_str()) != 0) {
        throw Error("Cannot write {}: {}", path, SDL_GetError());
    }
}

}  // namespace engine
