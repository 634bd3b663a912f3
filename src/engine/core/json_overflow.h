// JSON's grammar allows numbers that no double can hold, and the parser refuses a whole text for one of them.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// The JSON text with null in place of each number too large for a double, so that such a number costs only its own
// value, as one too large for its kind does. Numbers inside texts, and malformed ones, stay as they are.
std::string WithoutOverflowingNumbers(std::string_view text);

}  // namespace engine
