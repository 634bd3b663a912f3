// The arena weighed in money: coins for food, and a snake is worth 3.5 times its level.
#pragma once

#include "modes/match/timed_match.h"
#include "snake/rules/mode_role_ctrs.h"

namespace ravlo {

class BountyManager final : public TimedMatch {
public:
    BountyManager()
        : TimedMatch({.mode = GameMode::Bounty,
                      .hud = UINameEnum::GamingBountyUI,
                      .player = Breed::Of<BountySnakeRole, BountyPlayerSnakeRoleCtr>(),
                      .rivals = Breed::Of<BountySnakeRole, BountyAISnakeRoleCtr>(),
                      .food = "SnakeFoods/CoinFood",
                      .cappedGrants = CappedGrants::ForcedOnly},
                     {.seconds = &SDKManager::bounty, .offers = &SDKManager::BountyAddTimeCount}) {}
};

}  // namespace ravlo
