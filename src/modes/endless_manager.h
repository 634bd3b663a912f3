// The arena without a time limit. It ends only with the player's death, and a giant is hunted by those still bigger.
#pragma once

#include "modes/match/match.h"

namespace ravlo {

class EndlessManager final : public Match {
public:
    EndlessManager();

    RAVLO_HANDLERS(Match, UpInitLevelUIEvent, UpSpeedLevelUIEvent, UpMagnetLevelUIEvent);

private:
    void OnSecondPlayed() override { AIChasingPlayer(); }
    void AIChasingPlayer();
};

}  // namespace ravlo
