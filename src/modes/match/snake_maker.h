// Brings snakes into a match: the player, its rivals, and rivals that return from the dead.
#pragma once

#include <optional>

#include "modes/match/match_piece.h"
#include "modes/match/standings.h"

namespace ravlo {

// Makes a revived snake invincible for a few seconds.
void Protect(SnakeRoleCtr& snake);
// Speeds it up for as long.
void Hasten(SnakeRole& snake);

class SnakeMaker : public MatchPiece {
public:
    SnakeMaker(GamingBaseManager& match, const MatchRules& rules, Standings& standings)
        : MatchPiece(match, rules), standings(standings) {}

    // Sets the match's Player. `ready` runs when the body behind the head is complete.
    engine::Task<> InitPlayer(engine::Vec3 position, Action ready);
    // Replaces the player by a snake of the same level in the saved skin.
    engine::Task<> RestylePlayer();

    // One computer snake for each name of the match data, at the place of the same number.
    void InitAllAI(const std::vector<engine::Vec3>& places);
    engine::Task<> ReviveAI(std::string name, engine::Vec3 position);

private:
    struct Plan {
        Breed breed;
        GameRoleInfo who;
        engine::Vec3 position{0};
        int length = ConfigCtr::InitBodyLength;
        // Unless it is given, the level adds to the length.
        std::optional<int> exactLength;
        Action ready;
    };

    engine::Task<> InitAI(std::string name, engine::Vec3 position);
    engine::Task<engine::Handle<engine::Object>> Make(Plan plan);
    void Release(SnakeRole& body) const;
    int DrawSkin() const;

    Standings& standings;
};

}  // namespace ravlo
