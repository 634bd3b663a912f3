#include "bench/cases.h"
#include "bench/cold_case.h"
#include "bench/held_match.h"
#include "bench/meters.h"
#include "bench/play.h"
#include "framework/pages/game_ui_ctr.h"

namespace ravlo::bench {

using namespace engine;

namespace {

Figures PeakAtFullLoad() {
    const auto stopwatch = Stopwatch::Wall();
    const HeldMatch held(FullLoad);
    return {stopwatch.Seconds(), {{"peak_mb", PeakResidentMegabytes()}, {"objects", Object::Count()}}};
}

size_t AllocationsOf(auto work) {
    const size_t before = Allocations();
    work();
    return Allocations() - before;
}

// At full load with nothing to eat, once the lists have had a minute to grow to their working size. Frames that make or
// destroy an object are left out, and those in which the match does its second's bookkeeping are counted apart.
Figures QuietFrames() {
    constexpr int WarmUpFrames = 60 * Time::FramesPerSecond;
    constexpr int FramesPerWarmUpPicture = 30;
    constexpr int Frames = 5 * Time::FramesPerSecond;
    const auto stopwatch = Stopwatch::Wall();
    HeldMatch held(FullLoad);
    held.PutFoodOutOfReach();
    for (int frame = 0; frame < WarmUpFrames; ++frame) {
        held.Restore();
        TimeFrame();
        if (frame % FramesPerWarmUpPicture == 0) Draw();
    }
    std::map<std::string, double> counts;
    for (int frame = 0; frame < Frames; ++frame) {
        held.Restore();
        const int clock = held.match.CurTime;
        const size_t objects = Object::Count();
        const auto inFrame = static_cast<double>(AllocationsOf(TimeFrame));
        const auto inDrawing = static_cast<double>(AllocationsOf(Draw));
        if (Object::Count() != objects) continue;
        ++counts["frames"];
        const bool keepsBooks = held.match.CurTime != clock;
        counts["frames_with_none"] += inDrawing == 0 && (keepsBooks || inFrame == 0);
        counts[keepsBooks ? "in_bookkeeping" : "in_frames"] += inFrame;
        counts["in_drawing"] += inDrawing;
    }
    return {stopwatch.Seconds(), counts};
}

// From the menu, through a short match and its showdown, to the result.
void PlayMatch() {
    constexpr int Seconds = 20;
    TimedMatch& match = StartMatch(SceneName::Game);
    match.Player->Require<SnakeRoleCtr>().Invincible = true;
    match.CurTime = Seconds;
    RunUntil([] { return IsOpen(UINameEnum::Result2UI); });
}

void NoteSizeInMenu(int matches, Figures& figures) {
    EnterMenu();
    RunFor(1);
    figures.counters[fmt::format("objects_{}", matches)] = static_cast<double>(Object::Count());
    figures.counters[fmt::format("heap_mb_{}", matches)] = HeapMegabytes();
    figures.counters[fmt::format("resident_mb_{}", matches)] = ResidentMegabytes();
}

Figures ManyMatches() {
    constexpr int Few = 5;
    constexpr int Many = 50;
    const auto stopwatch = Stopwatch::Wall();
    Figures figures;
    for (int played = 1; played <= Many; ++played) {
        PlayMatch();
        if (played == Few || played == Many) NoteSizeInMenu(played, figures);
    }
    figures.seconds = stopwatch.Seconds();
    return figures;
}

}  // namespace

void AddMemoryCases() {
    AddColdCase("Memory/Allocations", QuietFrames);
    AddColdCase("Memory/PeakAtFullLoad", PeakAtFullLoad);
    AddColdCase("Memory/ManyMatches", ManyMatches);
}

}  // namespace ravlo::bench
