// What one frame asked of the graphics card.
#pragma once

#include <cstddef>

namespace engine {

struct DrawStats {
    std::size_t draws = 0;
    std::size_t triangles = 0;

    void CountDraw(std::size_t triangleCount) {
        ++draws;
        triangles += triangleCount;
    }
};

}  // namespace engine
