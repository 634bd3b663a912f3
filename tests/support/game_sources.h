// The game's own source code as text, for tests that follow the names in it to the assets.
#pragma once

#include <set>
#include <string>
#include <vector>

namespace test {

// The files below a folder of the project, such as "src/ui", without their includes and comment lines.
std::vector<std::string> ReadSources(const std::string& folder);

// What the pattern's first group catches, over all its matches.
std::set<std::string> Captures(const std::string& text, const std::string& pattern);

// The same over all the files below src/.
std::set<std::string> CapturesInSources(const std::string& pattern);

}  // namespace test
