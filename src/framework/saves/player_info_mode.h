// The player's purse, stages, upgrades, records and play counts.
#pragma once

#include "framework/saves/mode_base.h"

namespace ravlo {

class PlayerInfoMode final : public ModeBase {
public:
    static constexpr IntKey Coin{"Coin"};
    static constexpr IntKey Gem{"Gem"};

    // The next boss to beat
    static constexpr IntKey Level = LevelKey("Level");
    static constexpr IntKey BimbalLevel = LevelKey("BimbalLevel");

    // Upgrades, and boosts kept for use in a match
    // The expert mode raises the first by 100,000 at a time; prices and gifts that grow with it must still fit an int.
    static constexpr IntKey InitLevel{.name = "InitLevel", .initial = 1, .min = 1, .max = 400'001};
    static constexpr IntKey Speed = LevelKey("Speed");
    static constexpr IntKey Magnet = LevelKey("Magnet");
    static constexpr IntKey GamingMagnet{"GamingMagnet"};
    static constexpr IntKey GamingSpeedUp{"GamingSpeedUp"};

    // Records that last for ever
    static constexpr IntKey Score{"Score"};               // the sum of all classic matches' final levels
    static constexpr IntKey FriendScore{"FriendScore1"};  // the best of them
    static constexpr IntKey CityMaxRank{"CityMaxRank"};
    static constexpr IntKey GameCount{"GameCount"};

    // Records of a day, a week or a month: see period_record.h
    static constexpr IntKey LevelScore{"LevelScore1"};
    static constexpr StampKey LevelScoreTime{"LevelScoreTime1"};
    static constexpr IntKey DayLevelScore{"DayLevelScore1"};
    static constexpr StampKey DayLevelScoreTime{"DayLevelScoreTime1"};
    static constexpr IntKey KillScore{"KillScore1"};
    static constexpr StampKey KillScoreTime{"KillScoreTime1"};
    static constexpr IntKey EndlessScore{"EndlessScore"};
    static constexpr StampKey EndlessScoreTime{"EndlessScoreTime"};
    static constexpr IntKey BountyScore{"BountyScore"};
    static constexpr StampKey BountyScoreTime{"BountyScoreTime"};
    static constexpr IntKey CityScore{"CityScore"};
    static constexpr StampKey CityScoreTime{"CityScoreTime"};

    // Matches counted against a mode's free plays
    static constexpr IntKey EndlessCount{"EndlessCount"};
    static constexpr StampKey EndlessCountTime{"EndlessCountTime"};
    static constexpr IntKey BountyCount{"BountyCount"};
    static constexpr StampKey BountyCountTime{"BountyCountTime"};
    static constexpr IntKey CityCount{"CityCount"};
    static constexpr StampKey CityCountTime{"CityCountTime"};
    static constexpr IntKey BimbalCount{"BimbalCount"};

    // Taps on a mode's play button, and matches entered
    static constexpr IntKey EndlessClickCount{"EndlessClickCount"};
    static constexpr IntKey BountyClickCount{"BountyClickCount"};
    static constexpr IntKey CityClickCount{"CityClickCount"};
    static constexpr IntKey BimbalClickCount{"BimbalClickCount"};
    static constexpr IntKey EndlessEventCount{"EndlessEventCount"};
    static constexpr IntKey BountyEventCount{"BountyEventCount"};
    static constexpr IntKey CityEventCount{"CityEventCount"};
    static constexpr IntKey BimbalEventCount{"BimbalEventCount"};

    // Rewards already given
    static constexpr IntKey RankRewardIndex{"RankRewardIndex"};
    static constexpr IntKey GiftNewShow{"GiftNewShow"};
    static constexpr TextKey NewGiftGet{"NewGiftGet", "0"};
    static constexpr IntKey IsCdkUse{"IsCdkUse"};

    std::string_view GetModeName() const override { return "PlayerInfoMode"; }
};

}  // namespace ravlo
