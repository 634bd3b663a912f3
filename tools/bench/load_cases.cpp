/*
 * Measures the start and each change of scene as a cold case, played against the real clock.
 * PlayUntil does the timing: it sleeps until a frame is due, runs the frames that are due, draws,
 * and stops once the awaited scene is shown. The result holds the whole time, the number of game
 * frames and the longest single picture.
 */
#include <chrono>
#include <thread>

#include "bench/cases.h"
#include "bench/cold_case.h"
#include "bench/meters.h"
#include "bench/play.h"
#include "engine/platform/frame_pacer.h"
#include "framework/pages/game_ui_ctr.h"

namespace ravlo::bench {
namespace {

constexpr std::array Scenes{SceneName::Main,    SceneName::Game, SceneName::Bimbal, SceneName::Bounty,
                            SceneName::Endless, SceneName::City, SceneName::Boss,   SceneName::GameBacon};

// Plays as the window's loop does, so the time includes what the transitions take by design.
Figures PlayUntil(const std::function<bool()>& holds) {
    constexpr double PatienceSeconds = 60;
    const auto whole = Stopwatch::Wall();
    engine::FramePacer pacer(0);
    double longestStill = 0;
    double frames = 0;
    while (!holds()) {
        // Checked once per picture, so a load that never ends fails after a minute; a single frame
        // that hangs is not interrupted.
        if (whole.Seconds() > PatienceSeconds) throw engine::Error("the load does not end");
        std::this_thread::sleep_for(std::chrono::duration<double>(pacer.SecondsUntilDue(whole.Seconds())));
        // Started after the sleep, so the longest picture covers only frames and drawing, not
        // waiting.
        const auto picture = Stopwatch::Wall();
        // After a slow picture several frames may be due at once. They all count towards the next
        // picture, and none may be due at all.
        for (int due = pacer.TakeDueFrames(whole.Seconds()); due > 0; --due, ++frames) TimeFrame();
        Draw();
        longestStill = std::max(longestStill, picture.Seconds());
    }
    return {whole.Seconds(), {{"frames", frames}, {"longest_picture_ms", longestStill * MillisecondsPerSecond}}};
}

Figures Start() {
    Launch();
    return PlayUntil([] { return IsShown(SceneName::Main) && IsOpen(UINameEnum::Main); });
}

Figures Change(std::string_view scene) {
    // A change begins from the menu, which a new process has to reach first. The figures of that
    // start are dropped.
    Start();
    scene == SceneName::Boss ? ChangeToShowdown() : ChangeTo(scene);
    return PlayUntil([scene] { return IsShown(scene); });
}

}  // namespace

void AddLoadCases() {
    AddColdCase("Load/Start", Start);
    for (const std::string_view scene : Scenes) {
        // Names the case by what follows the first slash. Without a slash, find gives npos, and
        // npos + 1 wraps to 0, which keeps the whole name.
        AddColdCase(fmt::format("Load/{}", scene.substr(scene.find('/') + 1)), [scene] { return Change(scene); });
    }
}

}  // namespace ravlo::bench
