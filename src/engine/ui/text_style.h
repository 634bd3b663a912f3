// How a text looks. Styles have names, given in assets/UI/TextStyles.json, so that templates need not repeat them.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace engine {

class Settings;

struct TextStyle {
    // Throws if there is no such style.
    static const TextStyle& Named(std::string_view name);

    // Changes what the settings mention.
    void Read(Settings& settings);

    std::string font;
    std::string face;
    float size = 24;
    Color color;
    Color outlineColor{0, 0, 0, 1};

    // These three are shares of the size. The shadow falls straight down, in the outline's colour.
    float outline = 0;
    float shadow = 0;
    float lineSpacing = 1;
};

}  // namespace engine
