// Runs one of the project's programs as its user would.
#pragma once

#include <string>

namespace test {

struct ProgramRun {
    int status = 0;
    // Standard output and standard error together.
    std::string output;
};

// `command` is a line for the shell, on whose path are the programs of this build.
ProgramRun RunProgram(const std::string& command);

}  // namespace test
