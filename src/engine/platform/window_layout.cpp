#include "engine/platform/window_layout.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr IVec2 PhoneShape{9, 16};
constexpr IVec2 WidestShape{3, 4};
constexpr int PercentOfDesktop = 90;

int WidthAt(int height, IVec2 shape) { return height * shape.x / shape.y; }

std::optional<int> ParseSide(std::string_view text, int shortest) {
    int side = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    if (error != std::errc() || end != text.end() || side < shortest || side > LongestWindowSide) return std::nullopt;
    return side;
}

}  // namespace

std::optional<IVec2> ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return std::nullopt;
    const auto width = ParseSide(text.substr(0, cross), SmallestWindow.x);
    const auto height = ParseSide(text.substr(cross + 1), SmallestWindow.y);
    if (!width || !height) return std::nullopt;
    return IVec2{*width, *height};
}

IVec2 WindowFitting(IVec2 desktop) {
    const int tallest = std::min(desktop.y, desktop.x * PhoneShape.y / PhoneShape.x);
    const int height = tallest * PercentOfDesktop / 100;
    return {WidthAt(height, PhoneShape), height};
}

IVec2 PictureIn(IVec2 window) { return {std::min(window.x, WidthAt(window.y, WidestShape)), window.y}; }

}  // namespace engine
