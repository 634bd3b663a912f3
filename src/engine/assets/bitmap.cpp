#include "engine/assets/bitmap.h"

#include <algorithm>
#include <array>

namespace engine {
namespace {

// The old pixels that a new one covers along one axis: never none.
struct Span {
    Span(int index, int oldCount, int newCount)
        : first(index * oldCount / newCount), end(std::max(first + 1, (index + 1) * oldCount / newCount)) {}

    int first;
    int end;
};

void Average(const Bitmap& source, Span columns, Span rows, std::uint8_t* mean) {
    std::array<std::uint32_t, Bitmap::Channels> sums{};
    for (int y = rows.first; y < rows.end; ++y) {
        for (int x = columns.first; x < columns.end; ++x) {
            for (int channel = 0; channel < Bitmap::Channels; ++channel) sums[channel] += source.At(x, y)[channel];
        }
    }
    const auto count = static_cast<std::uint32_t>((columns.end - columns.first) * (rows.end - rows.first));
    for (const std::uint32_t sum : sums) *mean++ = static_cast<std::uint8_t>(sum / count);
}

}  // namespace

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        for (int x = 0; x < newWidth; ++x) {
            Average(*this, {x, width, newWidth}, {y, height, newHeight}, result.At(x, y));
        }
    }
    return result;
}

Bitmap Bitmap::Bordered() const {
    Bitmap result(width + 2, height + 2);
    for (int y = 0; y < result.height; ++y) {
        const int row = std::clamp(y - 1, 0, height - 1);
        std::copy_n(At(0, row), Channels, result.At(0, y));
        std::copy_n(At(0, row), width * Channels, result.At(1, y));
        std::copy_n(At(width - 1, row), Channels, result.At(width + 1, y));
    }
    return result;
}

}  // namespace engine
