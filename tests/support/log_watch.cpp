/*
 * Swaps the log's listener between one that fails the running test on an error and one that only
 * collects lines.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/log.h"

namespace test {

namespace Log = engine::Log;

void FailOnLoggedErrors() {
    Log::SetListener([](Log::Level level, std::string_view line) {
        if (level == Log::Level::Error) ADD_FAILURE() << "logged error: " << line;
    });
}

LogWatch::LogWatch() {
    Log::SetListener([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
}

// The collecting listener holds `this`, so it must be replaced before `lines` is destroyed.
LogWatch::~LogWatch() { FailOnLoggedErrors(); }

int LogWatch::Count(std::string_view text) const {
    const auto contains = [text](const std::string& line) { return line.find(text) != std::string::npos; };
    // Counts lines, so two matches in one line count once.
    return static_cast<int>(std::ranges::count_if(lines, contains));
}

}  // namespace test
