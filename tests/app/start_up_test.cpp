/*
 * Starts the game through the shell in conditions that must stop it, and expects status 1 and a
 * single line with the reason each time. The cases share one temporary home folder, and the one
 * that occupies the save folder has to come last.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/platform/save_file.h"
#include "support/program.h"
#include "support/temp_folder.h"

namespace ravlo {
namespace {

void ExpectRefusal(const std::string& command, const std::string& reason) {
    const test::ProgramRun run = test::RunProgram(command);
    EXPECT_EQ(run.status, 1) << command;
    EXPECT_THAT(run.output, testing::HasSubstr(reason));
    // One line break means one complete line, with no further messages around the reason.
    EXPECT_EQ(std::ranges::count(run.output, '\n'), 1) << run.output;
}

TEST(StartUp, WhatKeepsTheGameFromStartingIsSaidInOneLine) {
    const test::TempFolder home;
    const std::string bare = "cd /; env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR XDG_DATA_HOME=" + home.Path();
    ExpectRefusal(bare + " SDL_VIDEODRIVER=x11,wayland ravlo", "no display");
    ExpectRefusal(bare + " SDL_VIDEODRIVER=dummy ravlo", "no OpenGL ES 3");
    ExpectRefusal(bare + " ravlo --size 9x16", "\"9x16\" is not a size");
    const std::string game = "\"$(dirname \"$(command -v ravlo)\")/../libexec/ravlo-game\"";
    ExpectRefusal("cp " + game + " " + home.Path() + "/stray; " + home.Path() + "/stray", "assets are missing");
    ExpectRefusal("cp \"$(command -v ravlo)\" " + home.Path() + "/starter; " + home.Path() + "/starter",
                  "the game cannot be started");

    // Holds the save folder as a running game would, until the test ends. Created any earlier, it
    // could change the reason given by the commands above that use the same home.
    const engine::SaveFile firstGame(home.Path() + "/ravlo");
    ExpectRefusal(bare + " ravlo", "another game is already running");
}

}  // namespace
}  // namespace ravlo
