// Between UTF-8 and characters.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Removes the first character from a text that is not empty. A byte that starts no valid sequence is taken alone and
// gives U+FFFD.
char32_t TakeCharacter(std::string_view& text);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
