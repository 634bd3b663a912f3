/*
 * Runs the ravlo-drive program with short scripts and judges it from outside, by its exit status
 * and output. Drive() sends a script to its standard input after two lines that start the sampler
 * scene, while the test on drawing pipes in a script without them. The tests pin down the messages
 * of failing commands, show that a seed fixes a run and that looking at the picture does not alter
 * it, and check what a restart keeps.
 */
#include <gmock/gmock.h>

#include "support/program.h"
#include "support/source_folder.h"
#include "support/temp_folder.h"

namespace ravlo {
namespace {

// Two lines that set up the sampler scene come before the script.
test::ProgramRun Drive(const std::string& script, const std::string& options = "") {
    // Deleted when Drive() returns, by which time the program has read the script and its output
    // has been collected.
    const test::TempFolder folder;
    folder.Write("script", "assets " + test::SourceFolder() + "/tests/assets\nstart Scenes/Sampler\n" + script);
    return test::RunProgram("ravlo-drive " + options + " - <" + folder.Path() + "/script");
}

// Every scenario relies on these failing.
TEST(Drive, WhatDoesNotHoldEndsTheRunWithItsLineAndTheReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\njump", ":5: jump: the command is \"jump\""},
        {"wait soon", "must be a number"},
        {"wait 1 2", "\"2\" is more than"},
        {"save coins 1.5", "32-bit integer"},
        {"config limitless 1", "no key \"limitless\""},
        {"wait 0\nstart Scenes/Kit", "booted already"},
        {"start Scenes/Nowhere\nwait 1", "logged an error"},
        {"expect scene MainScene", "the scene is \"Scenes/Sampler\""},
        {"expect closed Box_Misspelt", "no page of that name"},
        {"expect open Box_ChangeSceneUI", "it is closed"},
        {"page Box_ChangeSceneUI\nexpect open Box_ChangeSceneUI", "still loading"},
        {"page Box_ChangeSceneUI\nuntil open Box_ChangeSceneUI\nexpect closed Box_ChangeSceneUI", "it is open"},
        {"send GameStart [1,", "line 1"},
        {"send GameStart [1, 0.5, true, \"a\"]", "no scene manager"},
        {"expect hidden start", "it is shown"},
        {"expect hidden panel/strat", "no \"strat\" in Canvas/panel"},
        {"expect exists list/pick[12]", "no \"pick\"[12]"},
        {"expect covered start", "a tap would reach it"},
        {"expect text start 结束", "it is \"开始\""},
        {"expect text start < 5", "it is \"开始\""},
        {"expect text list/pick[1] > 900", "it is \"900\""},
        {"until saved coins 1", "after 300 s, it is \"none\""},
        {"tap row11/pick", "after 3 s, a tap would land on"},
        {"home", "no way leads to the menu from Scenes/Sampler"},
        {"expect absent start\nrestart\nwait 1", "it exists"},
    };
    for (const auto& [script, reason] : cases) {
        const test::ProgramRun run = Drive(script);
        // A malformed command and an expectation that does not hold end with the same status, so
        // the text of the reason has to tell them apart.
        EXPECT_EQ(run.status, 1) << script;
        EXPECT_THAT(run.output, testing::HasSubstr(reason)) << script;
    }
}

TEST(Drive, OneSeedGivesOneRunDrawnOrNot) {
    // Plays the same match each time, with room for one extra command after 8 of its 12 seconds.
    // An expectation that holds prints nothing, so whole outputs can be compared.
    const auto match = [](const char* seed, const std::string& midway) {
        return Drive("start Scenes/MainScene\nuntil open Box_MainUI\nload Scenes/EndlessScene\nbot play\nwait 8\n" +
                         midway + "\nwait 4\nprint stat hash",
                     std::string("--seed ") + seed);
    };
    const test::ProgramRun first = match("5", "");
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(match("5", "expect stat triangles > 1000").output, first.output);
    // Without this, a hash that ignored the match would pass the check above.
    EXPECT_NE(match("6", "").output, first.output);
}

TEST(Drive, DrawingChangesNothingInTheGame) {
    // The look is put in after the monkey and before each of the six hashes, so a change made by
    // drawing would show in a later hash. It must be empty or end with a line break.
    const auto play = [](const std::string& look) {
        std::string script = "until open Box_MainUI\nmonkey 3\n" + look + "home\nload Scenes/GameScene\nbot play\n";
        for (int glance = 0; glance < 6; ++glance) script += "wait 4\n" + look + "print stat hash\n";
        // The script is the format string of printf within single quotes, so it may contain
        // neither a percent sign nor a single quote.
        return test::RunProgram("printf '" + script + "' | ravlo-drive --seed 3 --size 180x320 -");
    };
    const test::ProgramRun blind = play("");
    // Stops here if the run failed, since two runs that fail alike would also compare as equal.
    ASSERT_EQ(blind.status, 0) << blind.output;
    EXPECT_EQ(play("expect stat triangles > 0\n").output, blind.output);
}

TEST(Drive, OnlySavedDataOutlivesARestart) {
    // The folder is also given as an option because the script does not repeat its assets line
    // after the restart. The typed text is gone by then, which is the empty second line of the
    // output, while the negative number and the name with a space come back unchanged.
    const test::ProgramRun run = Drive(R"(save coins -7
                                          save name "小 龙"
                                          tap field
                                          type lost
                                          print text field
                                          restart
                                          start Scenes/Sampler
                                          print text field
                                          print saved coins
                                          print saved name)",
                                       "--assets " + test::SourceFolder() + "/tests/assets");
    EXPECT_EQ(run.output, "lost\n\n-7\n小 龙\n");
}

}  // namespace
}  // namespace ravlo
