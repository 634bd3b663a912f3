/*
 * Sets up a match whose clock starts at once, and makes rivals hunt a player who has grown large.
 * The check runs from OnSecondPlayed, after the ranking and catch-up of that second.
 */
#include "modes/endless_manager.h"

#include "framework/util/tool.h"
#include "modes/expert_switches.h"
#include "snake/rules/mode_role_ctrs.h"

namespace ravlo {

EndlessManager::EndlessManager()
    : Match({.mode = GameMode::Endless,
             .hud = UINameEnum::GamingEndlessUI,
             .player = Breed::Of<SnakeRole, EndlessPlayerSnakeRoleCtr>(),
             .rivals = Breed::Of<SnakeRole, EndlessAISnakeRoleCtr>(),
             .playerSpeedUp = ConfigCtr::OutPropSpeedUp,
             .leaderGrant = {.snakes = 4, .share = {0.7f, 2.0f}},
             .ticksAtStart = true}) {}

void EndlessManager::AIChasingPlayer() {
    const int level = PlayerCtr().Level;
    // A player exactly at the threshold level is not hunted yet.
    if (!ExpertSwitches::EndlessAIChasingPlayer || level <= ConfigCtr::AIChasingPlayerLevel) return;
    for (AISnakeRoleCtr* rival : standings.Rivals()) {
        const bool isNear =
            Tool::Distance(rival->Self().Position(), Player->Position()) <= ConfigCtr::AIChasingPlayerRange;
        // The comparison is strict, so a rival of the player's own level keeps its behaviour.
        if (isNear && rival->Level > level) rival->Behavior = AISnakeBehavior::ChasingPlayer;
    }
}

}  // namespace ravlo
