/*
 * Hands experience to snakes that lag behind the player, measured by level. CheckPlayerLevel picks
 * a grant from the player's level and the clock, and GrantToFarSnakes gives it to the snakes
 * farthest away. CheckAdditionalPlayer works on the first of the ranking instead, once the player
 * is above the cap. Both paths use NeedsHelp to pass over snakes that are close enough in level.
 */
#include "modes/match/catch_up.h"

#include <algorithm>

#include "engine/core/random.h"
#include "modes/expert_switches.h"

namespace ravlo {

using engine::Random;

namespace {

constexpr int FarSnakes = 5;
constexpr int BaseCap = 700;
constexpr int CutStep = 200;

// The player is left to enjoy its lead between these levels.
constexpr int LeadFrom = 91;
constexpr int LeadTo = 200;
constexpr int GiantFrom = 601;
// On the clock: a giant's first grant comes a second before anyone else's.
constexpr int ShareSecond = 2;
constexpr int ForcedSecond = 3;

constexpr int LeapLevels = 100;
constexpr int LeastBonus = 10;
constexpr int MostBonus = 35;
constexpr Share FarShare{0.1f, 0.3f};

int Cap() {
    const int upgrade = PlayerInfoMode{}.GetItem(PlayerInfoMode::InitLevel);
    // The integer division counts whole intervals only. With an interval of 10 and a step of 50,
    // an upgrade of 25 gives 700 + 50 * 2 = 800.
    return BaseCap + ConfigCtr::AIAutoLevel * (upgrade / ConfigCtr::AIAutoLevelInterval);
}

bool NeedsHelp(const SnakeRoleCtr& snake, int playerLevel) {
    // With CutAI on, the margin is the player's level rounded down to a multiple of 200, but at
    // least 200. A player at 450 has a margin of 400, so snakes below 50 are helped; at 150 the
    // limit is negative and none are.
    const int margin = ExpertSwitches::CutAI ? std::max(playerLevel / CutStep, 1) * CutStep : 0;
    return snake.Level < playerLevel - margin;
}

int Leap(int gap, int playerLevel) {
    // A small gap does not shrink the leap: a snake 40 behind a player at 60 gets 60 points plus
    // the bonus, more than the gap itself.
    const int leap = gap >= LeapLevels ? LeapLevels : std::min(playerLevel, LeapLevels);
    return leap + Random::Range(LeastBonus, MostBonus + 1);
}

int ShareOf(int gap, Share share) {
    // The cast drops the fraction, so a gap of 5 with a share of 0.1 to 0.3 yields 0 or 1.
    return static_cast<int>(static_cast<float>(gap) * Random::Range(share.least, share.most));
}

}  // namespace

void CatchUp::CheckPlayerLevel(int second) {
    const int level = PlayerCtr().Level;
    if (level >= LeadFrom && level <= LeadTo) return;
    const bool isGiant = level >= GiantFrom;
    // At second 2 a giant's rivals get a share of the gap. At second 3 everyone else's get the
    // forced leap while a giant's get the ordinary one, and from second 4 on the ordinary leap
    // serves both.
    if (second == ShareSecond && isGiant) {
        MaxAddExp();
    } else if (second == ForcedSecond && !isGiant) {
        ForceAddExp();
    } else if (second >= ForcedSecond) {
        AddExp();
    }
}

void CatchUp::CheckAdditionalPlayer() {
    if (PlayerCtr().Level > Cap()) AdditionalAddExp();
}

void CatchUp::AILookPlayer() {
    const int level = PlayerCtr().Level;
    if (level >= ConfigCtr::AILookPlayerLevel) return;
    for (AISnakeRoleCtr* snake :
         standings.RivalsAmongFarthest(match.Player->Position(), ConfigCtr::AILookPlayerCount)) {
        if (snake->Level <= level) snake->Behavior = AISnakeBehavior::LookPlayer;
    }
}

// This grant respects the cap in every mode, while the other two do so only under
// CappedGrants::All.
void CatchUp::ForceAddExp() { GrantToFarSnakes(true, Leap); }

void CatchUp::AddExp() { GrantToFarSnakes(AreAllCapped(), Leap); }

void CatchUp::MaxAddExp() {
    GrantToFarSnakes(AreAllCapped(), [](int gap, int /*playerLevel*/) { return ShareOf(gap, FarShare); });
}

void CatchUp::AdditionalAddExp() {
    const int level = PlayerCtr().Level;
    for (AISnakeRoleCtr* snake : standings.RivalsAmongFirst(rules.leaderGrant.snakes)) {
        if (!NeedsHelp(*snake, level)) continue;
        // The count is fixed before the loop, so experience gained on the way does not shorten it.
        // With a share of 0.7 to 2.0, a gap of 10 means at least 7 calls.
        for (int n = ShareOf(level - snake->Level, rules.leaderGrant.share); n > 0; --n) snake->FuZhuNoLengthAddExp();
    }
}

void CatchUp::GrantToFarSnakes(bool capped, int (*points)(int gap, int playerLevel)) {
    const int level = PlayerCtr().Level;
    const int cap = Cap();
    for (AISnakeRoleCtr* snake : standings.RivalsAmongFarthest(match.Player->Position(), FarSnakes)) {
        // The cap is tested once, before the grant, so a snake just below it still receives the
        // full amount.
        if (!NeedsHelp(*snake, level) || (capped && snake->Level >= cap)) continue;
        for (int n = points(level - snake->Level, level); n > 0; --n) snake->FuZhuAddExp();
    }
}

}  // namespace ravlo
