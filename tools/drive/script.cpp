/*
 * Parses every line into an instruction and then runs them as one or more lives, divided by the
 * `restart` lines. Each life but the last runs in a forked child, and the last one in this
 * process. Two things pass from life to life: the data folder, and the clock, which the child
 * sends back through a pipe.
 */
#include "drive/script.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "drive/commands.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/prefs.h"

namespace ravlo::drive {

using namespace engine;

namespace {

struct ScratchFolder {
    ScratchFolder() {
        // mkdtemp writes the name it made over the X's in path itself, so path is the real folder
        // from here on.
        if (!mkdtemp(path.data())) throw Error("cannot make the folder {}", path);
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::string path = std::filesystem::temp_directory_path() / "ravlo-drive-XXXXXX";
};

}  // namespace

Script::Script(std::istream& text, const std::string& name) {
    int number = 0;
    for (std::string line; std::getline(text, line);) {
        // Trimmed at both ends, so an indented comment or a `restart` with blanks after it is
        // still recognized.
        const std::string command = Words(line).Rest();
        // Built for blank lines and comments too, because this is where the lines are counted.
        const std::string place = fmt::format("{}:{}: {}", name, ++number, command);
        if (command == "restart") {
            lives.emplace_back();
        } else if (!command.empty() && !command.starts_with('#')) {
            lives.back().push_back({place, Within(place, [&] { return ParseCommand(command); })});
        }
    }
}

void Script::Run(Setup setup) const {
    std::optional<ScratchFolder> scratch;
    // With a single life there is nothing to hand on, so an empty folder name stays empty. The
    // scratch folder lasts until Run is left, also by an exception.
    if (lives.size() > 1 && setup.dataFolder.empty()) setup.dataFolder = scratch.emplace().path;
    for (std::size_t i = 0; i + 1 < lives.size(); ++i) setup.clockMs = LiveInChildProcess(lives[i], setup);
    Live(lives.back(), setup);
}

void Script::Live(const Life& life, const Setup& setup) {
    Game game(setup);
    for (const Line& line : life) {
        try {
            line.instruction(game);
            // Checked after every line, so that an error which was logged and not thrown is blamed
            // on the line that caused it.
            game.ThrowLoggedError();
        } catch (const std::exception& failure) {
            throw Error("{}: {}", line.place, failure.what());
        }
    }
    Prefs::Close();
    game.ThrowLoggedError();
}

// This process has not touched the game yet, so its child starts as a new program would. Answers the child's clock.
int64_t Script::LiveInChildProcess(const Life& life, const Setup& setup) {
    int ends[2];
    const pid_t child = pipe(ends) == 0 ? fork() : -1;
    if (child < 0) throw Error("cannot start a process");
    // The child must leave through std::exit and not return into Run. As exit does not unwind the
    // stack, the child's copy of the scratch folder object does not delete the folder that the
    // next life needs.
    if (child == 0) {
        try {
            Live(life, setup);
        } catch (const std::exception& failure) {
            Log::Error("{}", failure.what());
            std::exit(EXIT_FAILURE);
        }
        const int64_t clockMs = Clock::Now();
        std::exit(write(ends[1], &clockMs, sizeof clockMs) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    int status = 0;
    int64_t clockMs = 0;
    // The read has to come last, after a clean exit. This process holds the writing end open too,
    // so reading from a child that wrote nothing would wait forever.
    const bool ended =
        waitpid(child, &status, 0) == child && status == 0 && read(ends[0], &clockMs, sizeof clockMs) > 0;
    close(ends[0]);
    close(ends[1]);
    return ended ? clockMs : throw Error("the script did not reach its restart");
}

}  // namespace ravlo::drive
