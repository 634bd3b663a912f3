/*
 * Converts between UTF-8 bytes and 32-bit characters. Decoding takes one character at a time until
 * the view is empty, so bad bytes turn into U+FFFD and do not end it. Both directions share the
 * two tables, so encoding picks the shortest form and decoding refuses longer ones.
 */
#include "engine/ui/utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace engine {
namespace {

constexpr char32_t Replacement = 0xFFFD;
constexpr unsigned TailBits = 6;
constexpr unsigned TailMask = 0x3F;
constexpr unsigned TailMark = 0x80;

// By the number of bytes that follow the first: the least character that needs them, and the first byte's mark.
constexpr std::array<char32_t, 4> LeastCharacter{0, 0x80, 0x800, 0x10000};
constexpr std::array<unsigned, 4> LeadMark{0, 0xC0, 0xE0, 0xF0};

bool IsCharacter(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < TailMark) return lead;

    // The run of leading one bits is the length of the sequence: 0xE2 has three, so two tails
    // follow. A stray tail such as 0x80 has one, which gives 0.
    const auto tails = static_cast<std::size_t>(std::countl_one(lead) - 1);
    if (tails == 0 || tails >= LeadMark.size() || tails > text.size()) return Replacement;
    char32_t code = lead & ~LeadMark[tails];
    for (const char letter : text.substr(0, tails)) {
        const auto tail = static_cast<unsigned char>(letter);
        if ((tail & ~TailMask) != TailMark) return Replacement;
        code = code << TailBits | (tail & TailMask);
    }
    // The bytes C0 80 decode to 0, which is below 0x80 and so needed no tail.
    if (code < LeastCharacter[tails] || !IsCharacter(code)) return Replacement;
    // Tails are removed only here, so after a failure they are read again as first bytes.
    text.remove_prefix(tails);
    return code;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeCharacter(text);
    return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t code : characters) {
        // For 0x20AC the first greater entry is 0x10000 at index 3, so tails is 2.
        auto tails = static_cast<unsigned>(std::ranges::upper_bound(LeastCharacter, code) - LeastCharacter.begin() - 1);
        text += static_cast<char>(LeadMark[tails] | code >> (TailBits * tails));
        while (tails-- > 0) text += static_cast<char>(TailMark | (code >> (TailBits * tails) & TailMask));
    }
    return text;
}

}  // namespace engine
