// A script, read whole before any of it runs, so that a slip in its last line shows at once.
#pragma once

#include <istream>
#include <string>
#include <vector>

#include "drive/game.h"

namespace ravlo::drive {

class Script {
public:
    // Throws an Error that gives `name` and the line.
    Script(std::istream& text, const std::string& name);

    // Throws like the constructor. After a `restart` line the game is a new process on the same data folder.
    void Run(Setup setup) const;

private:
    struct Line {
        std::string place;
        Instruction instruction;
    };
    // The lines that one process runs.
    using Life = std::vector<Line>;

    static void Live(const Life& life, const Setup& setup);
    static int64_t LiveInChildProcess(const Life& life, const Setup& setup);

    std::vector<Life> lives{1};
};

}  // namespace ravlo::drive
