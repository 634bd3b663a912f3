// Reading numbers and lists out of the texts that tables and saved data hold.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

namespace ravlo {

// The number that the whole text spells in decimal, if it spells one that fits.
template <class Number = int>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    return error == std::errc() && end == last ? std::optional(number) : std::nullopt;
}

// The pieces between separators, leaving out empty ones. They point into `text`.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::string_view piece = text.substr(0, text.find(separator));
        if (!piece.empty()) pieces.push_back(piece);
        text.remove_prefix(piece.size() == text.size() ? piece.size() : piece.size() + 1);
    }
    return pieces;
}

}  // namespace ravlo
