/*
 * Fills a Setup from the command line, parses the whole script and only then runs it. A
 * std::exception from any of these steps ends up in the handler of main, which logs it and returns
 * a failing status, so a bad option value is reported the same way as a failed script line.
 */
#include <CLI/CLI.hpp>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "drive/script.h"
#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/window_layout.h"

namespace {

using namespace engine;
using namespace ravlo::drive;

int64_t ParseClock(const std::string& text) {
    std::tm time{};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%SZ", &time);
    // strptime answers null on a mismatch and otherwise the first character it did not read, so
    // text after the Z is refused too.
    if (!end || *end) throw Error("\"{}\" is not a time such as 2026-01-05T12:00:00Z", text);
    // timegm takes the fields as UTC, whatever the local time zone. milli::den is 1000 and turns
    // seconds into milliseconds.
    return int64_t{timegm(&time)} * std::milli::den;
}

Script ReadScript(const std::string& path) {
    if (path == "-") return {std::cin, "(input)"};
    std::ifstream file(path);
    // A directory can open without an error and would then read as an empty script, so it has its
    // own test.
    if (!file || std::filesystem::is_directory(path)) throw Error("cannot read the script {}", path);
    return {file, path};
}

}  // namespace

int main(int argc, char** argv) try {
    Setup setup;
    std::string size = "540x960";
    std::string clock = "2026-01-05T12:00:00Z";
    std::string script;
    bool verbose = false;

    CLI::App app("Plays Ravlo from a script, with no window and as fast as it runs. See docs/drive.md.", "ravlo-drive");
    app.add_option("--seed", setup.seed, "Seeds the random numbers")->type_name("N")->capture_default_str();
    app.add_option("--size", size, "The screen")->type_name("WxH")->capture_default_str();
    app.add_option("--clock", clock, "The wall clock at the start")->type_name("TIME")->capture_default_str();
    app.add_option("--data-dir", setup.dataFolder, "Saved data; without it the player is new")->type_name("DIR");
    app.add_option("--assets", setup.assetFolders, "Searched before the game's own assets; may be repeated")
        ->check(CLI::ExistingDirectory)
        ->allow_extra_args(false);
    app.add_flag("--verbose", verbose, "Print the whole log, not only warnings and errors");
    app.add_option("SCRIPT", script, "A file, or - for standard input")->required();
    // Returns from main by itself after --help or a bad argument.
    CLI11_PARSE(app, argc, argv);

    Log::SetThreshold(verbose ? Log::Level::Info : Log::Level::Warning);
    setup.size = ParseWindowSize(size);
    setup.clockMs = ParseClock(clock);
    // Empty for "-" and for a file name without a folder.
    setup.scriptFolder = std::filesystem::path(script).parent_path();
    ReadScript(script).Run(setup);
    return EXIT_SUCCESS;
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    return EXIT_FAILURE;
}
