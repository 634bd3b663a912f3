/*
 * Prints lines at or above a threshold to standard error and hands every line, without its prefix,
 * to the listener if one is set.
 */
#include "engine/core/log.h"

#include <array>
#include <cstdio>

#include "engine/core/lasting.h"

namespace engine::Log {
namespace {

struct Sinks {
    Level threshold = Level::Info;
    Listener listener;
};

// Indexed by the number of the Level, so the order must follow the enum: Warning is 1 and finds
// "warning: ".
constexpr std::array Prefixes{"", "warning: ", "error: "};

}  // namespace

void Write(Level level, std::string_view line) {
    const auto& sinks = Lasting<Sinks>();
    if (level >= sinks.threshold) {
        std::fputs(fmt::format("{}{}\n", Prefixes.at(static_cast<size_t>(level)), line).c_str(), stderr);
    }
    if (sinks.listener) sinks.listener(level, line);
}

void SetThreshold(Level level) { Lasting<Sinks>().threshold = level; }

void SetListener(Listener listener) { Lasting<Sinks>().listener = std::move(listener); }

}  // namespace engine::Log
