/*
 * Times how long single pictures take to draw while the game runs on between them. Each case pairs
 * a preparation, which brings the game to a scene, with the Advance it returns, which plays one
 * frame before each picture. MeasureDrawing puts only the drawing on the wall clock and adds
 * counters for the median, the work of all threads and the largest counts drawn. The cases launch
 * the game in this process, so cold cases cannot follow them.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/cases.h"
#include "bench/held_match.h"
#include "bench/meters.h"
#include "bench/play.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace ravlo::bench {

using namespace engine;

namespace {

// As long as the showdown's approach, during which all its pieces are there.
constexpr int Pictures = 200;

// Runs the game on to the next picture.
using Advance = std::function<void()>;

void MeasureDrawing(benchmark::State& state, const Advance& advance) {
    // The first call sets up the graphics, which would otherwise fall into the first timed
    // picture.
    Draw();
    std::vector<double> times;
    DrawStats most;
    // Runs across the whole loop, so all_cores_ms holds the processor time of the advancing frames
    // as well as that of the drawing.
    const auto allThreads = Stopwatch::AllWork();
    for ([[maybe_unused]] const auto each : state) {
        advance();
        const auto stopwatch = Stopwatch::Wall();
        const DrawStats stats = Draw().Stats();
        state.SetIterationTime(times.emplace_back(stopwatch.Seconds()));
        // The two maxima are kept apart and may come from different pictures.
        most = {std::max(most.draws, stats.draws), std::max(most.triangles, stats.triangles)};
    }
    std::ranges::sort(times);
    // With 200 sorted times this takes index 100, the upper of the two in the middle. A few slow
    // pictures move it less than they move the mean.
    state.counters["median_ms"] = times[times.size() / 2] * MillisecondsPerSecond;
    state.counters["all_cores_ms"] = allThreads.Seconds() / Pictures * MillisecondsPerSecond;
    state.counters["most_draws"] = static_cast<double>(most.draws);
    state.counters["most_triangles"] = static_cast<double>(most.triangles);
}

void AddCase(const char* name, const std::function<Advance()>& prepare) {
    // The preparation runs when the case does, not at registration, and ends before the timed loop
    // begins.
    benchmark::RegisterBenchmark(name, [prepare](benchmark::State& state) { MeasureDrawing(state, prepare()); })
        ->Iterations(Pictures)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

Advance Playing(const Load& load) {
    // The closure owns the held match, so the load lasts as long as the Advance does.
    return [held = HeldMatch(load)]() mutable {
        held.Restore();
        TimeFrame();
    };
}

Advance Showdown() {
    EnterMenu();
    ChangeToShowdown();
    RunUntil([] { return IsShown(SceneName::Boss); });
    const Object& camera = Scene::Require("MainCamera");
    RunFor(1);
    // The start is read once, when the lambda is made, so this stops at the first frame that moves
    // the camera from where it stood after that second.
    RunUntil([&camera, start = camera.Position()] { return camera.Position() != start; });
    return TimeFrame;
}

}  // namespace

void AddDrawCases() {
    AddCase("Draw/FullLoad", [] { return Playing(FullLoad); });
    AddCase("Draw/SunlitCity", [] { return Playing(SunlitCity); });
    AddCase("Draw/LateCity", [] { return Playing(LateCity); });
    AddCase("Draw/Showdown", Showdown);
}

}  // namespace ravlo::bench
