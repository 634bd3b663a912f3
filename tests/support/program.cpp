/*
 * Runs a shell line with this build's programs first on the path, and returns its output and exit
 * status.
 */
#include "support/program.h"

#include <sys/wait.h>

#include <cstdio>

#include "engine/core/error.h"
#include "engine/platform/device.h"

namespace test {

ProgramRun RunProgram(const std::string& command) {
    const std::string line = fmt::format("exec 2>&1; PATH='{}':$PATH; {}", engine::Device::ProgramFolder(), command);
    FILE* pipe = popen(line.c_str(), "r");
    if (!pipe) throw engine::Error("cannot run {}", command);
    ProgramRun run;
    // Reads to the end before `pclose`, so the program cannot block on a full pipe.
    for (int byte; (byte = std::fgetc(pipe)) != EOF;) run.output += static_cast<char>(byte);
    const int ending = pclose(pipe);
    // A program ended by a signal has no exit status and gives -1.
    run.status = WIFEXITED(ending) ? WEXITSTATUS(ending) : -1;
    return run;
}

}  // namespace test
