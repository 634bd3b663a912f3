/*
 * Draws the coins for a final level and books a match by its mode. Each Send method first updates
 * the saved records, then submits what the record returns to the matching leaderboard. After a
 * booked match the leaderboard data is refreshed.
 */
#include "ui/match/score_book.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/saves/period_record.h"
#include "framework/tables/config_ctr.h"
#include "services/rank_data_manager.h"
#include "services/sdk_manager.h"

namespace ravlo {
namespace {

struct CoinBand {
    int fromLevel;
    int least;
    int most;
};

// Searched from the top and the first band reached wins, so the order must stay descending. Level
// 650 misses 1800, 1200 and 800, meets 600, and calls Range with 5000 and 6000.
constexpr CoinBand CoinBands[] = {{1800, 8000, 9999}, {1200, 7000, 7999}, {800, 6000, 6999}, {600, 5000, 5999},
                                  {400, 3000, 4999},  {100, 1300, 2499},  {1, 550, 1299}};

// The record is updated while the argument is evaluated, before this call. A blacklisted player's
// saved records therefore still change; just the leaderboard is skipped. An empty open id is not
// looked up and counts as not blacklisted.
void Submit(int score, BoardType board) {
    auto& sdk = SDKManager::Instance();
    const std::string openId = sdk.GetOpenId();
    const bool isBlacklisted = !openId.empty() && std::ranges::count(sdk.BlacklistOpenid, openId) > 0;
    if (!isBlacklisted) sdk.SetRank(score, board);
}

}  // namespace

int ScoreBook::GetCoin(int level) {
    for (const CoinBand& band : CoinBands) {
        if (level >= band.fromLevel) return engine::Random::Range(band.least, band.most + 1);
    }
    // Reached for levels below 1, which earn nothing.
    return 0;
}

void ScoreBook::Book(GameMode mode, const GameRoleInfo& player) {
    switch (mode) {
    case GameMode::Classic: SendNormalResult(player); break;
    case GameMode::Endless: SendEndlessResult(player); break;
    case GameMode::Bounty: SendBountyResult(player); break;
    case GameMode::City: SendCityResult(player); break;
    // Other modes leave here, without the refresh below.
    default: return;
    }
    RankDataManager::Instance().UpdateRankData();
}

// One match feeds several records with different rules: the level is added to the Score item, kept
// as a best for month and day, and raises FriendScore when higher, while kills add up over the
// month.
void ScoreBook::SendNormalResult(const GameRoleInfo& player) {
    PlayerInfoMode saved;
    saved.AddItem(PlayerInfoMode::Score, player.Level);
    Submit(records::MonthLevel.KeepBest(player.Level), BoardType::Global);
    if (player.Level > saved.GetItem(PlayerInfoMode::FriendScore)) {
        saved.SetItem(PlayerInfoMode::FriendScore, player.Level);
    }
    Submit(records::DayLevel.KeepBest(player.Level), BoardType::Day);
    Submit(records::MonthKills.Add(player.Kill), BoardType::Kill);
}

void ScoreBook::SendEndlessResult(const GameRoleInfo& player) {
    Submit(records::Endless.KeepBest(player.Level), BoardType::Endless);
}

void ScoreBook::SendBountyResult(const GameRoleInfo& player) {
    // Adds the table's value for the level, not the level itself.
    Submit(records::Bounty.Add(BountyConfigCtr::GetLevelScoreScale(player.Level)), BoardType::Bounty);
}

void ScoreBook::SendCityResult(const GameRoleInfo& player) {
    Submit(records::City.Add(CityConfigCtr::GetLevelScoreScale(player.Level)), BoardType::City);
}

}  // namespace ravlo
