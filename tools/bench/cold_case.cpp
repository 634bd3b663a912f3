/*
 * Forks a child for each cold case, so that whatever the case loads is gone when the child exits.
 * The child runs the measurement and sends its figures back as one short text through a pipe; the
 * parent parses the text and hands it to the benchmark library as manual time and counters. The
 * parent itself must not have launched the game before, because a fork would copy the loaded
 * state.
 */
#include "bench/cold_case.h"

#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <sstream>

#include "bench/play.h"
#include "engine/core/log.h"

namespace ravlo::bench {

using namespace engine;

namespace {

std::string Written(const Figures& figures) {
    // The seconds come first, then pairs of name and value: 1.5 seconds with 850 of food becomes
    // "1.5 food 850". Parsed splits at blanks, so no counter's name may contain one.
    std::string text = fmt::format("{}", figures.seconds);
    for (const auto& [name, value] : figures.counters) text += fmt::format(" {} {}", name, value);
    return text;
}

Figures Parsed(const std::string& text) {
    Figures figures;
    std::istringstream words(text);
    words >> figures.seconds;
    for (std::string name; words >> name;) words >> figures.counters[name];
    return figures;
}

// Leaves through _exit, so the child neither runs the exit handlers inherited from the parent nor
// flushes its copy of the parent's buffered output a second time.
[[noreturn]] void MeasureAndExit(const std::function<Figures()>& measure, int output) try {
    const std::string text = Written(measure());
    // A partial write counts as a failure too.
    _exit(write(output, text.data(), text.size()) == std::ssize(text) ? EXIT_SUCCESS : EXIT_FAILURE);
} catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    _exit(EXIT_FAILURE);
}

Figures InNewProcess(const std::function<Figures()>& measure) {
    if (HasLaunched()) throw Error("the game is no longer cold; run the cases in their own order");
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw Error("cannot make a pipe");
    const pid_t child = fork();
    if (child == 0) MeasureAndExit(measure, ends[1]);
    // The parent gives up its own writing end. Otherwise a child that dies without a word would
    // leave the read below waiting forever, instead of ending it with a length of 0.
    close(ends[1]);

    // A pipe takes up to PIPE_BUF bytes in one piece, so a single read gets the whole text as long
    // as it is no longer than that.
    std::string text(PIPE_BUF, '\0');
    const ssize_t length = read(ends[0], text.data(), text.size());
    close(ends[0]);
    waitpid(child, nullptr, 0);
    if (length <= 0) throw Error("the case gave no figures");
    return Parsed(text.substr(0, length));
}

}  // namespace

void AddColdCase(const std::string& name, std::function<Figures()> measure) {
    const auto run = [measure = std::move(measure)](benchmark::State& state) {
        for ([[maybe_unused]] const auto once : state) {
            const Figures figures = InNewProcess(measure);
            state.SetIterationTime(figures.seconds);
            state.counters.insert(figures.counters.begin(), figures.counters.end());
        }
    };
    // One iteration means one new process. Manual time keeps the fork, and whatever the case does
    // outside its own stopwatch, out of the result.
    benchmark::RegisterBenchmark(name.c_str(), run)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace ravlo::bench
