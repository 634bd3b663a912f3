/*
 * Takes a script line apart at its blanks. The one piece of state is rest, a view that shrinks
 * from the left and is kept trimmed at both ends, so it is empty exactly when the line is used up.
 * It owns no text: the line must outlive the Words.
 */
#include "drive/words.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "framework/util/parse.h"

namespace ravlo::drive {
namespace {

using engine::Error;

constexpr std::string_view Blanks = " \t\r";

std::string_view Trim(std::string_view text) {
    // For a text of blanks alone the search gives npos, which min cuts down to the size, so
    // everything is removed. In the next line npos + 1 then wraps to 0 and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(Blanks), text.size()));
    return text.substr(0, text.find_last_not_of(Blanks) + 1);
}

}  // namespace

std::optional<double> ToNumber(std::string_view text) {
    const auto number = ParseNumber<double>(text);
    // Infinity and NaN count as no number.
    return number && std::isfinite(*number) ? number : std::nullopt;
}

std::string Unquoted(std::string_view text) {
    // The size test keeps a lone quote, which both starts and ends its text, from passing for a
    // pair.
    const bool quoted = text.size() >= 2 && text.starts_with('"') && text.ends_with('"');
    return std::string(quoted ? text.substr(1, text.size() - 2) : text);
}

Words::Words(std::string_view line) : rest(Trim(line)) {}

std::string_view Words::Peek() const { return rest.substr(0, rest.find_first_of(Blanks)); }

bool Words::Accept(std::string_view word) {
    if (Peek() != word) return false;
    rest = Trim(rest.substr(word.size()));
    return true;
}

std::string Words::Word(std::string_view what) {
    if (AtEnd()) throw Error("{} is missing", what);
    std::string word(Peek());
    Accept(word);
    return word;
}

double Words::Number(std::string_view what) {
    const std::string word = Word(what);
    if (const auto number = ToNumber(word)) return *number;
    throw Error("{} is \"{}\", but must be a number", what, word);
}

double Words::Seconds() {
    const double seconds = Number("SECONDS");
    return seconds >= 0 ? seconds : throw Error("SECONDS must not be negative");
}

std::string Words::Rest() { return std::string(std::exchange(rest, {})); }

void Words::RequireEnd() const {
    if (!AtEnd()) throw Error("\"{}\" is more than the command takes", rest);
}

}  // namespace ravlo::drive
