// The HUD's board: the three leading snakes and, from the fourth place on, the player's own row.
#pragma once

#include "engine/core/color.h"
#include "engine/scene/object.h"

namespace ravlo {

// The heads of the snakes, highest level first.
using Ranking = std::vector<engine::Handle<engine::Object>>;

// Counted from 1; 0 for a snake that is not in it.
int PlaceIn(const Ranking& ranks, const engine::Object& head);

class RankBoard final : public engine::Component {
public:
    // What the score column shows for a level.
    using Score = int (*)(int level);

    // With fewer than three snakes the top rows stay as they were.
    void Show(const Ranking& ranks, const engine::Object& player, Score score) const;

    void Configure(engine::Settings& settings) override;

private:
    // Of the player's place among the top three.
    engine::Color highlight;
};

}  // namespace ravlo
