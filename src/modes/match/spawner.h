// Keeps the arena stocked with food and props, sized so that they stay visible as the view widens.
#pragma once

#include "modes/match/match_piece.h"

namespace ravlo {

// It spawns only while the match runs.
class Spawner : public MatchPiece {
public:
    using MatchPiece::MatchPiece;

    // Reads the templates that it will need, while the screen is still covered.
    void Prepare() const;
    // Scatters the first food and sets the timers for more.
    void Begin();
    void RescaleFood();

private:
    engine::Task<> CreateRamdonFood();
    engine::Task<> CreateInitFood();
    engine::Task<> CreateItemRamdon();

    engine::Task<> FetchFoodPrefab();
    void ScatterFood(int count, const GroundSquare& area);
    float GetFoodScale() const;
    float GetPlayerScale() const { return PlayerBody().Scale(); }
};

}  // namespace ravlo
