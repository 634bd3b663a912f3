// A picture as it is laid on flat things in the world: floors, sprites, particles and shadows.
#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/picture.h"
#include "engine/core/color.h"

namespace engine {

struct Surface {
    // The one surface of that description, which lasts as long as the process.
    // Null, with an error in the log, if the picture is missing.
    static const Surface* Find(std::string_view pictureName, const std::vector<Color>& tones = {},
                               bool repeats = false);

    // The pixels at the picture's native size.
    Bitmap Paint() const;

    PictureRef picture;
    // If there are any, the picture's greys from black to white are replaced by a gradient through these, so that
    // one pattern serves in many colours.
    std::vector<Color> tones;
    bool repeats = false;
    // Surfaces are numbered in the order of their first use.
    int number = 0;
};

}  // namespace engine
