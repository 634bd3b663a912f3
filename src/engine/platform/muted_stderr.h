// Drivers and decoders print their own complaints while SDL probes them. This discards the standard error stream for
// as long as it lives, so that the player reads our one line instead.
#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace engine {

class MutedStderr {
public:
    MutedStderr() : original(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (original >= 0) dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    ~MutedStderr() {
        dup2(original, STDERR_FILENO);
        close(original);
    }
    MutedStderr(const MutedStderr&) = delete;
    MutedStderr& operator=(const MutedStderr&) = delete;

private:
    int original;
};

}  // namespace engine
