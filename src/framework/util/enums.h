// The enumerations that snakes, matches, services and pages share.
#pragma once

namespace ravlo {

enum class GameMode { Classic, Endless, Bounty, Bimbal, City };

enum class GameState { Read, Start, Stop, Result };

enum class GameResultReason { TimeOut, BeEat };

enum class PropType { Magnet, Shield, SpeedUp };

enum class RankPageEnum { Friend, Endless, Day, Kill, Global, Bounty, City };

enum class AISnakeBehavior { Idle, LookFood, LookPlayer, ChasingPlayer };

// The shop's tiers, numbered as its tabs are.
struct SkinQualityEnum {
    static constexpr int Common = 0;
    static constexpr int Rare = 1;
    static constexpr int Epic = 2;
};

}  // namespace ravlo
