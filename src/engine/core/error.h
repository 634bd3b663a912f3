// The exception that the engine throws, with a formatted message.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string_view>

namespace engine {

class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::vformat(format, fmt::make_format_args(args...))) {}
};

// Runs `work`. An Error that leaves it gains `place` in front, so nested calls spell out where a fault lies.
template <class Work>
decltype(auto) Within(std::string_view place, Work&& work) {
    try {
        return work();
    } catch (const Error& error) {
        throw Error("{}: {}", place, error.what());
    }
}

}  // namespace engine
