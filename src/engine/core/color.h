// A colour with opacity, each part from 0 to 1.
#pragma once

#include <string_view>

#include "engine/core/math.h"

namespace engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // "#RRGGBB" or "#RRGGBBAA"; throws on anything else.
    static Color Parse(std::string_view text);
    static Color FromVec4(Vec4 parts) { return {parts.x, parts.y, parts.z, parts.w}; }

    Vec4 ToVec4() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color White{1, 1, 1, 1};

inline Color Mix(Color from, Color to, float share) {
    return Color::FromVec4(glm::mix(from.ToVec4(), to.ToVec4(), share));
}

}  // namespace engine
