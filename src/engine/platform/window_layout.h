// The sizes of the game's window and of the picture in it, in pixels.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

constexpr IVec2 SmallestWindow{120, 160};

// Reads "540x960". Throws for a size that no window can have.
IVec2 ParseWindowSize(std::string_view text);

// A 9:16 window that leaves room for its title bar on a desktop of this size.
IVec2 WindowFitting(IVec2 desktop);

// The part of a window that the game is drawn in: all of it, or a 3:4 column in the middle of a wider one.
IVec2 PictureIn(IVec2 window);

}  // namespace engine
