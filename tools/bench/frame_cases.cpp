#include <benchmark/benchmark.h>

#include <map>

#include "bench/cases.h"
#include "bench/flat_chains.h"
#include "bench/held_match.h"
#include "bench/meters.h"
#include "bench/play.h"
#include "engine/core/lasting.h"

namespace ravlo::bench {

using namespace engine;

namespace {

// A minute of play, so that the work that comes once a second has its share.
constexpr int Frames = 60 * Time::FramesPerSecond;

// The mean frames of the cases that have run so far.
struct Means : std::map<std::string, double> {};

// Runs one frame, and answers the seconds of it that count.
using Frame = std::function<double()>;

// If the case `yardstick` has run, a counter gives the mean as a multiple of that one's.
void AddCase(const std::string& name, const std::string& yardstick, const std::function<Frame()>& prepare) {
    const auto run = [=](benchmark::State& state) {
        const Frame frame = prepare();
        double total = 0;
        for ([[maybe_unused]] const auto each : state) {
            const double seconds = frame();
            state.SetIterationTime(seconds);
            total += seconds;
        }
        auto& means = Lasting<Means>();
        means[name] = total / Frames;
        if (means.contains(yardstick)) state.counters["x_" + yardstick] = means[name] / means[yardstick];
    };
    benchmark::RegisterBenchmark(("Frame/" + name).c_str(), run)
        ->Iterations(Frames)
        ->UseManualTime()
        ->Unit(benchmark::kMicrosecond);
}

Frame Floor() {
    const auto chains = std::make_shared<FlatChains>();
    for (int frame = 0; frame < Frames; ++frame) chains->Advance();
    return [chains] {
        const auto stopwatch = Stopwatch::Work();
        chains->Advance();
        benchmark::DoNotOptimize(*chains);
        return stopwatch.Seconds();
    };
}

Frame Playing(const Load& load, int unreachableFood = 0) {
    HeldMatch held(load);
    held.AddUnreachableFood(unreachableFood);
    return [held]() mutable {
        held.Restore();
        return TimeFrame();
    };
}

}  // namespace

void AddFrameCases() {
    constexpr int UnreachableFood = 20'000;
    AddCase("Floor", "", Floor);
    AddCase("FullLoad", "Floor", [] { return Playing(FullLoad); });
    AddCase("Giants", "Floor", [] { return Playing(FullLoadOfGiants); });
    AddCase("UntouchedFood", "FullLoad", [] { return Playing(FullLoad, UnreachableFood); });
    AddCase("LateCity", "FullLoad", [] { return Playing(LateCity); });
}

}  // namespace ravlo::bench
