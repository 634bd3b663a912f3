// What a picture file says about itself, and its decoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/core/math.h"

namespace engine {

// The size in the header of a PNG or JPEG file.
std::optional<Vec2> PhotographSize(std::string_view bytes);

// The numbers in an attribute of the <svg> element; none if there is no such attribute.
std::vector<float> SvgRootNumbers(std::string_view svg, std::string_view attribute);

// Whether the <svg> element is closed at the end, as a file that was cut short does not have it. The decoder would
// draw what comes before the cut, which may be nothing.
bool SvgIsWhole(std::string_view svg);

// A drawing stretched over that many pixels. A large one is drawn in bands, on several cores at once.
std::optional<Bitmap> DrawSvg(std::string_view svg, Vec2 nativeSize, IVec2 size);

// Decodes any of the three formats.
std::optional<Bitmap> DecodePicture(std::string_view bytes);

}  // namespace engine
