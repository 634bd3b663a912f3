// Keeps the field a match for the player: every second, far snakes are handed experience and sent the player's way.
#pragma once

#include "modes/match/match_piece.h"
#include "modes/match/standings.h"

namespace ravlo {

class CatchUp : public MatchPiece {
public:
    CatchUp(GamingBaseManager& match, const MatchRules& rules, const Standings& standings)
        : MatchPiece(match, rules), standings(standings) {}

    // Which grant the far snakes get depends on the player's level and, for a moment, on the clock.
    void CheckPlayerLevel(int second);
    // Lifts the leaders, without lengthening them, once the player has outgrown the other grants.
    void CheckAdditionalPlayer();
    void AILookPlayer();

private:
    void ForceAddExp();
    void AddExp();
    void MaxAddExp();
    void AdditionalAddExp();

    // `points` is given how many levels a snake is behind.
    void GrantToFarSnakes(bool capped, int (*points)(int gap, int playerLevel));
    bool AreAllCapped() const { return rules.cappedGrants == CappedGrants::All; }

    const Standings& standings;
};

}  // namespace ravlo
