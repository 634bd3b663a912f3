/*
 * Adds to a timed match what a ladder stage shows: the circling boss, its level and the player's
 * kills, and a way into the bacon scene.
 */
#include "modes/match/stage_match.h"

#include "framework/scenes/scene_controller.h"
#include "modes/bacon/bacon_manager.h"
#include "modes/match/roaming_boss.h"
#include "services/rank_data_manager.h"

namespace ravlo {

void StageMatch::OnOpend(const ParamList& param) {
    TimedMatch::OnOpend(param);
    // Reads gamingData, so it has to follow the base's opening. It is not awaited, and the boss
    // may appear later.
    InitBoss(*this, gamingData.BossIndex);
}

void StageMatch::GameStartUIEvent() {
    SendEventToUI(CtrEventEnum::BossLevelUpdate, {Rules.ladder.BossLevel()});
    TimedMatch::GameStartUIEvent();
}

void StageMatch::GamingBaconUIEvent() const {
    SceneController::Instance().LoadScene<BaconManager>(SceneName::GameBacon);
}

void StageMatch::OnArenaReady() {
    // Subscribed in this hook because the player's controller exists by then.
    PlayerCtr().KillHandle.Subscribe(this, &StageMatch::PlayerKillEvent);
    RankDataManager::Instance().Init();
}

}  // namespace ravlo
