/*
 * Scales bitmaps by area and adds borders to them. Resized gives each new pixel a span of old
 * columns and one of old rows, and averages the old pixels weighted by how much of each is
 * covered.
 */
#include "engine/assets/bitmap.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// The stretch of old pixels that a new one covers along one axis.
class Span {
public:
    // The start is rounded down and the end up, so partly covered pixels count. From 5 pixels to
    // 2, the new ones span 0 to 2 and 2 to 4, sharing pixel 2.
    Span(int index, int oldCount, int newCount)
        : first(index * oldCount / newCount),
          end(((index + 1) * oldCount + newCount - 1) / newCount),
          index(index),
          oldCount(oldCount),
          newCount(newCount) {}

    // The share of the new pixel that an old one makes up.
    float Weight(int old) const {
        // Measured in units that divide both grids evenly, so it stays in whole numbers. For 5 to
        // 2, the first new pixel gets weights 2/5, 2/5 and 1/5, which add up to 1.
        const int overlap =
            std::min((old + 1) * newCount, (index + 1) * oldCount) - std::max(old * newCount, index * oldCount);
        return static_cast<float>(overlap) / static_cast<float>(oldCount);
    }

    const int first;
    const int end;

private:
    int index;
    int oldCount;
    int newCount;
};

void Average(const Bitmap& source, const Span& columns, const Span& rows, std::uint8_t* mean) {
    std::array<float, Bitmap::Channels> sums{};
    for (int y = rows.first; y < rows.end; ++y) {
        for (int x = columns.first; x < columns.end; ++x) {
            const float weight = rows.Weight(y) * columns.Weight(x);
            for (int i = 0; i < Bitmap::Channels; ++i) sums[i] += weight * static_cast<float>(source.At(x, y)[i]);
        }
    }
    for (const float sum : sums) *mean++ = static_cast<std::uint8_t>(std::lround(sum));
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
        // The source needs at least one row, as clamp requires an upper limit not below the lower.
        const int row = std::clamp(y - 1, 0, height - 1);
        std::copy_n(At(0, row), Channels, result.At(0, y));
        std::copy_n(At(0, row), width * Channels, result.At(1, y));
        std::copy_n(At(width - 1, row), Channels, result.At(width + 1, y));
    }
    return result;
}

}  // namespace engine
