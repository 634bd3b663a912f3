// What a finished match is worth: its coins, and the saved records and leaderboard scores that it adds to.
#pragma once

#include "framework/util/enums.h"
#include "framework/util/match_records.h"

namespace ravlo {

struct ScoreBook {
    // A fresh draw from the band of that final level.
    static int GetCoin(int level);

    // The themed mode keeps no score.
    static void Book(GameMode mode, const GameRoleInfo& player);

    static void SendNormalResult(const GameRoleInfo& player);
    static void SendEndlessResult(const GameRoleInfo& player);
    static void SendBountyResult(const GameRoleInfo& player);
    static void SendCityResult(const GameRoleInfo& player);
};

}  // namespace ravlo
