// The base of the pieces that a match is put together from. What a piece waits for ends with the match.
#pragma once

#include "modes/gaming_base_manager.h"
#include "modes/match/match_rules.h"

namespace ravlo {

class MatchPiece {
public:
    MatchPiece(GamingBaseManager& match, const MatchRules& rules) : match(match), rules(rules) {}
    MatchPiece(const MatchPiece&) = delete;

    operator engine::Owner() const { return match; }

protected:
    bool IsRunning() const { return match.State() == GameState::Start; }
    PlayerSnakeRoleCtr& PlayerCtr() const { return match.Player->Require<PlayerSnakeRoleCtr>(); }
    SnakeRole& PlayerBody() const { return match.Player->Require<SnakeRole>(); }

    GamingBaseManager& match;
    const MatchRules& rules;
};

}  // namespace ravlo
