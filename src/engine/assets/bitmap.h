// Pixels in memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Red, green, blue and alpha in a byte each, the alpha premultiplied, the top row first.
struct Bitmap {
    static constexpr int Channels = 4;

    Bitmap() = default;
    Bitmap(int width, int height)
        : width(width), height(height), pixels(static_cast<std::size_t>(width) * height * Channels) {}

    std::uint8_t* At(int x, int y) { return &pixels[Offset(x, y)]; }
    const std::uint8_t* At(int x, int y) const { return &pixels[Offset(x, y)]; }

    // Each new pixel is the mean of those it covers.
    Bitmap Resized(int newWidth, int newHeight) const;

    // One pixel larger on every side, the edge repeated, so that filtering never reads a neighbour in an atlas.
    Bitmap Bordered() const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

private:
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width + x) * Channels; }
};

}  // namespace engine
