/*
 * Finds the longest single frame around demanding moments, each in its own process. A case first
 * brings the game to the moment, which is not measured, and then lets LongestFrame do the deed and
 * play on for some seconds. The held matches serve only to build the load: Restore is not called
 * while measuring, so the match goes on from there as in play. The times are work of the main
 * thread and leave out drawing, which OpenPage reports as a counter.
 */
#include "bench/cases.h"
#include "bench/cold_case.h"
#include "bench/held_match.h"
#include "bench/meters.h"
#include "bench/play.h"
#include "framework/pages/game_ui_ctr.h"

namespace ravlo::bench {

using namespace engine;

namespace {

constexpr std::array Pages{UINameEnum::Skin,  UINameEnum::ModeUI,          UINameEnum::MileageUI, UINameEnum::Rank,
                           UINameEnum::Rank2, UINameEnum::WelfareCenterUI, UINameEnum::GiftUI};

// The work of `deed` counts towards the first frame.
double LongestFrame(int seconds, const Action& deed = {}) {
    // Counts processor time of this thread only, as TimeFrame does, so the two can be added.
    const auto stopwatch = Stopwatch::Work();
    if (deed) deed();
    double longest = stopwatch.Seconds();
    // If the deed takes 4 ms and the first frame 3 ms, the longest stands at 7 ms, and a later
    // frame of 5 ms does not replace it. The loop starts at 1 because this frame is already
    // played.
    longest += TimeFrame();
    for (int frame = 1; frame < seconds * Time::FramesPerSecond; ++frame) longest = std::max(longest, TimeFrame());
    return longest;
}

// From the HUD's arrival until the arena is full of food and the first of it is eaten.
Figures FirstFood() {
    const TimedMatch& match = EnterMatch(SceneName::Game);
    // Starts from EnterMatch rather than StartMatch, so the frames before the start of play are
    // measured as well.
    const double seconds = LongestFrame(5);
    return {seconds, {{"food", match.Foods.Count()}}};
}

Figures Kill() {
    const HeldMatch held(FullLoad);
    const int before = held.match.Foods.Count();
    int dropped = 0;
    const double seconds = LongestFrame(1, [&] {
        held.Player().snakeRole->AttackHead(held.match.standings.Rivals().front()->Self());
        // Read right after the attack, inside the deed, so that food eaten in the following frames
        // does not lower the number.
        dropped = held.match.Foods.Count() - before;
    });
    return {seconds, {{"dropped", dropped}}};
}

Figures MagnetSweep() {
    const HeldMatch held(FullLoadOfGiants);
    const int before = held.Player().Exp;
    const double seconds = LongestFrame(1, [&] { held.match.GamingMagnetUIEvent(); });
    // The difference covers the whole second, so points from ordinary eating are in it too.
    return {seconds, {{"points", held.Player().Exp - before}}};
}

Figures CatchUp() {
    constexpr int Level = 10'000;
    const TimedMatch& match = EnterMatch(SceneName::Game);
    auto& player = match.Player->Require<SnakeRoleCtr>();
    // Keeps the player in the match through the wait and the ten seconds that follow.
    player.Invincible = true;
    while (player.Level < Level) player.AddExp();
    // Waits, unmeasured, until the match's clock has begun to run down from its full time.
    RunUntil([&] { return match.CurTime < match.GameTime; });
    const double seconds = LongestFrame(10);
    // Shows how far the first rival has come towards the player's 10,000, and so whether there was
    // any catching up to measure.
    return {seconds, {{"top_rival", match.standings.Rivals().front()->Level}}};
}

// Everything that a whole match brings, from the HUD's arrival on.
Figures WholeMatch(std::string_view scene) {
    const TimedMatch& match = EnterMatch(scene);
    auto& player = match.Player->Require<SnakeRoleCtr>();
    player.Invincible = true;
    // Plays as many seconds as the match's clock has, counted from the HUD's arrival. No counters
    // are given.
    return {LongestFrame(match.GameTime)};
}

// Also draws it, which is when its pictures and letters become pixels.
Figures OpenPage(std::string_view page) {
    EnterMenu();
    RunFor(1);
    // Sets up the graphics and draws the menu beforehand, so that the counter below does not
    // include either.
    Draw();
    const double seconds = LongestFrame(1, [page] { GameUICtr::Instance().OpenUI(page); });
    const auto firstSight = Stopwatch::Wall();
    // This first drawing comes after a second of frames with the page open, and is timed by the
    // wall clock, which includes the wait for the last pixel.
    Draw();
    return {seconds, {{"first_drawing_ms", firstSight.Seconds() * MillisecondsPerSecond}}};
}

}  // namespace

void AddWorstCases() {
    AddColdCase("Worst/FirstFood", FirstFood);
    AddColdCase("Worst/Kill", Kill);
    AddColdCase("Worst/MagnetSweep", MagnetSweep);
    AddColdCase("Worst/CatchUp", CatchUp);
    AddColdCase("Worst/ClassicMatch", [] { return WholeMatch(SceneName::Game); });
    AddColdCase("Worst/ThemedMatch", [] { return WholeMatch(SceneName::Bimbal); });
    AddColdCase("Worst/CityMatch", [] { return WholeMatch(SceneName::City); });
    for (const std::string_view page : Pages) {
        // The page is captured by value, because the case runs long after this loop has ended.
        AddColdCase(fmt::format("Worst/{}", page), [page] { return OpenPage(page); });
    }
}

}  // namespace ravlo::bench
