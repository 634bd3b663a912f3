// The picture that the game fills, in pixels. Screen points start at its bottom left corner.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Screen {
public:
    static IVec2 Size() { return size; }
    static int Width() { return size.x; }
    static int Height() { return size.y; }
    // Width over height.
    static float Aspect() { return static_cast<float>(size.x) / static_cast<float>(size.y); }

    static void SetSize(IVec2 pixels) { size = glm::max(pixels, 1); }

private:
    static inline IVec2 size{540, 960};
};

}  // namespace engine
