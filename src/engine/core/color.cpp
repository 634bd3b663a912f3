/*
 * Reads a hex colour into one 32-bit number, 0xRRGGBBAA, and splits that into parts.
 */
#include "engine/core/color.h"

#include <charconv>
#include <cstdint>

#include "engine/core/error.h"

namespace engine {

Color Color::Parse(std::string_view text) {
    constexpr size_t OpaqueLength = std::string_view("#RRGGBB").size();
    const char* end = text.data() + text.size();
    uint32_t bits = 0;
    const bool hasShape = text.starts_with('#') && (text.size() == OpaqueLength || text.size() == OpaqueLength + 2);
    // Parsing stops at the first character that is not a hex digit, short of `end`.
    if (!hasShape || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw Error("\"{}\" is not a colour like #RRGGBB or #RRGGBBAA", text);
    }
    // Opaque by default: #FF8000 becomes 0xFF8000FF.
    if (text.size() == OpaqueLength) bits = bits << 8 | 0xFF;
    const auto part = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 0xFF; };
    return {part(24), part(16), part(8), part(0)};
}

}  // namespace engine
