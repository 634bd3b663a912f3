/*
 * Gives the reached stage's boss level, preferring the remote list to the table.
 */
#include "modes/ladder.h"

#include "services/sdk_manager.h"

namespace ravlo {

int Ladder::BossLevel() const {
    const StageRow& stage = Stage();
    const auto& remote = SDKManager::Instance().BossLevels;
    // Ids count from 1: with three remote levels, Id 3 reads remote[2] and Id 4 falls back to the
    // table.
    return stage.Id <= std::ssize(remote) ? remote[stage.Id - 1] : stage.BossLevel();
}

}  // namespace ravlo
