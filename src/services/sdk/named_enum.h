// Enumerations whose enumerators have names at run time, for log lines and configuration files.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Declares `enum class Name` and keeps the text of its enumerator list, from which the names are read.
#define PLURN_NAMED_ENUM(Name, ...)  \
    enum class Name { __VA_ARGS__ }; \
    constexpr std::string_view EnumeratorList(Name) { return #__VA_ARGS__; }

namespace plurn {

template <class E>
concept NamedEnum = requires(E value) { EnumeratorList(value); };

std::string EnumeratorName(std::string_view list, int value);
std::optional<int> EnumeratorValue(std::string_view list, std::string_view name);

// The enumerator's name, or the number itself when it has none.
template <NamedEnum E>
std::string NameOf(E value) {
    return EnumeratorName(EnumeratorList(value), static_cast<int>(value));
}

}  // namespace plurn
