// Where the player's saved score stands among the rivals of the offline ladder, and what that place has earned.
#pragma once

#include "framework/tables/rows.h"

namespace ravlo {

struct LadderStanding {
    static LadderStanding Current();

    // From 1. The player stands behind every rival with the same score.
    int place;
    // The next reward; once all have been claimed, the last.
    const WorldRankingRewardData& tier;
    bool isClaimable;
};

}  // namespace ravlo
