// The ways of writing a place or a margin that the canvas components share (docs/ui.md).
#pragma once

#include "engine/core/settings.h"
#include "engine/ui/geometry.h"

namespace engine {

// A point of a rectangle as a share of it: "top-left", "top", ... "center", or [x, y] from the bottom left.
bool ReadPlace(Settings& settings, std::string_view key, Vec2& share);

// One number, [across, up and down] or [left, top, right, bottom].
struct Margins {
    Vec2 low{0};   // left and bottom
    Vec2 high{0};  // right and top

    Vec2 Total() const { return low + high; }
    Area Inside(const Area& area) const { return {area.min + low, area.max - high}; }
};

void FromJson(const Json& json, Margins& out);

}  // namespace engine
