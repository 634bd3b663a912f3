/*
 * Works out window and picture sizes in whole pixels, rounding down, and checks a size given as
 * text.
 */
#include "engine/platform/window_layout.h"

#include <algorithm>
#include <charconv>

#include "engine/core/error.h"

namespace engine {
namespace {

constexpr IVec2 PhoneShape{9, 16};
constexpr IVec2 WidestShape{3, 4};
constexpr int LongestSide = 8192;
constexpr int PercentOfDesktop = 90;

int WidthAt(int height, IVec2 shape) { return height * shape.x / shape.y; }

// Refuses empty text, trailing characters and numbers too big for an int, as from_chars must
// succeed and stop at the very end.
bool ReadSide(std::string_view text, int& side, int shortest) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), side);
    return error == std::errc() && end == text.end() && side >= shortest && side <= LongestSide;
}

}  // namespace

IVec2 ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    IVec2 size{0};
    if (cross != std::string_view::npos && ReadSide(text.substr(0, cross), size.x, SmallestWindow.x) &&
        ReadSide(text.substr(cross + 1), size.y, SmallestWindow.y)) {
        return size;
    }
    throw Error("\"{}\" is not a size from {}x{} to {}x{}", text, SmallestWindow.x, SmallestWindow.y, LongestSide,
                LongestSide);
}

// A 1920x1080 desktop is limited by its height: 90 percent of 1080 is 972, and 972 * 9 / 16 gives
// a width of 546. On a narrow desktop the width sets the limit.
IVec2 WindowFitting(IVec2 desktop) {
    const int tallest = std::min(desktop.y, desktop.x * PhoneShape.y / PhoneShape.x);
    const int height = tallest * PercentOfDesktop / 100;
    return {WidthAt(height, PhoneShape), height};
}

// A window of 1920x1080 gives 810x1080; one of 540x960 is narrower than 3:4 and is used whole.
IVec2 PictureIn(IVec2 window) { return {std::min(window.x, WidthAt(window.y, WidestShape)), window.y}; }

}  // namespace engine
