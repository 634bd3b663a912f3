// An error in the log fails the test, unless a LogWatch is there to expect it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace test {

void FailOnLoggedErrors();

// Collects every line that is logged while it exists.
class LogWatch {
public:
    LogWatch();
    LogWatch(const LogWatch&) = delete;
    ~LogWatch();

    // The number of lines, of any level, that contain `text`.
    int Count(std::string_view text) const;
    const std::vector<std::string>& Lines() const { return lines; }

private:
    std::vector<std::string> lines;
};

}  // namespace test
