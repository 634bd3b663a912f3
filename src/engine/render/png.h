// Saves pixels as a PNG file.
#pragma once

#include <string>

#include "engine/assets/bitmap.h"

namespace engine {

enum class PngChannels { Rgb, Rgba };

// Throws if the file cannot be written.
void WritePng(Bitmap bitmap, const std::string& path, PngChannels channels);

}  // namespace engine
