// The match's camera: it follows the player, steps back as the player grows, and tells the HUD where the leader is.
#pragma once

#include "modes/match/match_piece.h"

namespace ravlo {

class MatchView : public MatchPiece {
public:
    using MatchPiece::MatchPiece;

    // Follows the present player, at the zoom that its level calls for.
    void InitMainCamera();
    // Zooms out if that level lies in a higher tier than the one in view, and says whether it did.
    bool WidenFor(int level);
    void PointOut(const engine::Object& leader) const;

private:
    float Zoom() const { return tier == 0 ? 1 : rules.zoom[tier - 1]; }

    int tier = 0;
};

}  // namespace ravlo
