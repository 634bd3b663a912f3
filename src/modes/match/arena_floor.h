// The floor of an open arena: the stage's own, unless the expert mode has chosen another.
#pragma once

#include "modes/match/match_piece.h"

namespace ravlo {

class ArenaFloor : public MatchPiece {
public:
    using MatchPiece::MatchPiece;

    // Hides the floor on show, if any, and lays the one that is wanted now.
    engine::Task<> InitPlane();

private:
    std::string Wanted() const;

    engine::Handle<engine::Object> shown;
};

}  // namespace ravlo
