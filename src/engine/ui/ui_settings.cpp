/*
 * Reads places and margins in their short forms. A place given as text is looked up among nine
 * names, and anything else is read as a plain vector.
 */
#include "engine/ui/ui_settings.h"

namespace engine {

bool ReadPlace(Settings& settings, std::string_view key, Vec2& share) {
    if (!settings.Take(key).IsText()) return settings.Read(key, share);
    // clang-format off
    return settings.Read<Vec2>(key, share, {
        {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
        {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
        {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
    });
    // clang-format on
}

void FromJson(const Json& json, Margins& out) {
    if (json.IsList() && json.Items().size() == 4) {
        const auto sides = json.As<std::vector<float>>();
        // Regroups the sides: [1, 2, 3, 4] gives low (1, 4) and high (3, 2).
        out = {{sides[0], sides[3]}, {sides[2], sides[1]}};
    } else {
        // Opposite sides share one value.
        FromJson(json, out.low);
        out.high = out.low;
    }
}

}  // namespace engine
