// What the player brings to a match or takes during it: the gift pack, the menu's boosts and the upgrades' effects.
#pragma once

#include "modes/match/match_piece.h"

namespace ravlo {

// Without a player, each does nothing.
class Boosts : public MatchPiece {
public:
    using MatchPiece::MatchPiece;

    // Applies an unused gift pack, once a match, and says whether it did.
    bool InitBigGift();
    // Applies the boosts taken in the menu.
    void InitAddBuff();
    // Puts into effect what was granted while the snakes stood waiting.
    void Begin();

    void AddLevels(int levels);
    void AddSpeed();
    void AddMagnet();

    engine::Task<> UpInitLevel();
    engine::Task<> UpSpeedLevel();
    engine::Task<> UpMagnetLevel();

    // The pack's trail and magnet are on show, so further boosts add none.
    bool IsBigGift = false;

private:
    engine::Task<> FlyFromManager(std::string effect);
    void FlyToPlayer(engine::Object& effect);
};

}  // namespace ravlo
