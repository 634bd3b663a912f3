// The program that a player starts. The game links a hundred libraries, and until they are loaded, some tens of
// milliseconds, none of its own code can run, so a signal to end it would end it unsaved. This holds those signals
// back and becomes the game, which lets them through once it can answer them.
#include <limits.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {

// Where the game lies, from the folder of this program.
constexpr const char* GameFromHere = "/../libexec/ravlo-game";

// Empty when this program cannot be found.
void FindGame(char (&game)[PATH_MAX]) {
    const ssize_t length = readlink("/proc/self/exe", game, sizeof game - 1);
    game[length > 0 ? length : 0] = '\0';
    if (char* lastSlash = std::strrchr(game, '/')) *lastSlash = '\0';
    if (std::strlen(game) + std::strlen(GameFromHere) >= sizeof game) game[0] = '\0';
    if (game[0] != '\0') std::strcat(game, GameFromHere);
}

}  // namespace

int main(int /*argc*/, char** argv) {
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : {SIGHUP, SIGINT, SIGTERM}) sigaddset(&ending, signal);
    sigprocmask(SIG_BLOCK, &ending, nullptr);

    char game[PATH_MAX];
    FindGame(game);
    if (game[0] != '\0') execv(game, argv);
    std::fprintf(stderr, "error: the game cannot be started from %s: %s\n", game, std::strerror(errno));
    return EXIT_FAILURE;
}
