#include "engine/core/json_overflow.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>

namespace engine {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Takes the digits at the front of `rest` off it.
std::string_view TakeDigits(std::string_view& rest) {
    const std::string_view digits = rest.substr(0, std::min(rest.find_first_not_of("0123456789"), rest.size()));
    rest.remove_prefix(digits.size());
    return digits;
}

// Takes off the front of `rest` one of `signs`, if it begins with one.
bool TakeSign(std::string_view& rest, std::string_view signs) {
    if (rest.empty() || signs.find(rest.front()) == std::string_view::npos) return false;
    rest.remove_prefix(1);
    return true;
}

// A JSON number's exponent, 0 where there is none, and so large at most that it stays far from overflowing.
std::optional<std::int64_t> TakeExponent(std::string_view& rest) {
    if (!TakeSign(rest, "eE")) return 0;
    const bool negative = rest.starts_with('-');
    TakeSign(rest, "+-");
    const std::string_view digits = TakeDigits(rest);
    if (digits.empty()) return std::nullopt;
    constexpr std::int64_t Vast = 1'000'000'000'000;
    std::int64_t exponent = 0;
    for (const char digit : digits) exponent = std::min(exponent * 10 + (digit - '0'), Vast);
    return negative ? -exponent : exponent;
}

// The power of ten of the first digit that is not 0, if `token` is a JSON number other than 0.
std::optional<std::int64_t> PowerOfTen(std::string_view token) {
    TakeSign(token, "-");
    const std::string_view whole = TakeDigits(token);
    if (whole.empty() || (whole.size() > 1 && whole.front() == '0')) return std::nullopt;
    const std::string_view fraction = TakeSign(token, ".") ? TakeDigits(token) : "0";
    const auto exponent = TakeExponent(token);
    const size_t first = std::string(whole).append(fraction).find_first_not_of('0');
    if (fraction.empty() || !exponent || !token.empty() || first == std::string::npos) return std::nullopt;
    return std::ssize(whole) - 1 - static_cast<std::int64_t>(first) + *exponent;
}

// Whether `token` is a JSON number too large for a double, which the parser refuses, and with it the whole file.
bool Overflows(std::string_view token) {
    const auto power = PowerOfTen(token);
    if (!power || *power < std::numeric_limits<double>::max_exponent10) return false;
    double ignored = 0;
    return std::from_chars(token.data(), token.data() + token.size(), ignored).ec == std::errc::result_out_of_range;
}

}  // namespace

std::string WithoutOverflowingNumbers(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    bool inText = false;
    for (size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (!inText && (c == '-' || IsDigit(c))) {
            const size_t end = std::min(text.find_first_not_of("+-.0123456789Ee", at), text.size());
            const std::string_view token = text.substr(at, end - at);
            result.append(Overflows(token) ? "null" : token);
            at = end;
        } else if (inText && c == '\\') {
            result.append(text.substr(at, 2));
            at += 2;
        } else {
            inText = inText != (c == '"');
            result += c;
            ++at;
        }
    }
    return result;
}

}  // namespace engine
