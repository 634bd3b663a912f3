/*
 * Counts the rivals at or above the saved score to find the player's place, then sets that place
 * against the reward tier next in line.
 */
#include "ui/menu/ladder_standing.h"

#include <algorithm>

#include "framework/saves/player_info_mode.h"

namespace ravlo {

LadderStanding LadderStanding::Current() {
    const PlayerInfoMode player;
    const int score = player.GetItem(PlayerInfoMode::Score);
    const auto isAhead = [score](const RankData& rival) { return rival.Score() >= score; };
    const int place = 1 + static_cast<int>(std::ranges::count_if(RankData::GetAllData(), isAhead));

    const int claimed = player.GetItem(PlayerInfoMode::RankRewardIndex);
    const int tiers = static_cast<int>(WorldRankingRewardData::GetAllData().size());
    // With 5 tiers all claimed, min(5, 4) asks for tier 4, and `claimed < tiers` then keeps it
    // from being claimed twice.
    const auto& tier = WorldRankingRewardData::GetDataById(std::min(claimed, tiers - 1));
    return {place, tier, claimed < tiers && place <= tier.PlaceNeeded()};
}

}  // namespace ravlo
