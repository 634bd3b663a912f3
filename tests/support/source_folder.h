// Where the project's sources are, for tests that read its files.
#pragma once

#include <string>

namespace test {

std::string SourceFolder();

}  // namespace test
