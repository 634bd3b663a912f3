// The log: lines on standard error, which tests and tools can also listen to.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine::Log {

enum class Level { Info, Warning, Error };

using Listener = std::function<void(Level, std::string_view)>;

void Write(Level level, std::string_view line);

// Lines below this level are not printed; the listener still hears them.
void SetThreshold(Level level);
void SetListener(Listener listener);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

}  // namespace engine::Log
