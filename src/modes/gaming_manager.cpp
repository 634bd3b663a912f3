/*
 * Configures the classic match and brings seven periodic records up to date when the arena is
 * ready. They are rolled over before the base handler runs, so it starts with current records.
 */
#include "modes/gaming_manager.h"

#include "framework/saves/period_record.h"

namespace ravlo {

GamingManager::GamingManager()
    : StageMatch({.mode = GameMode::Classic,
                  .hud = UINameEnum::Gaming,
                  .crowd = {.board = Crowd::Board::LastLoaded},
                  .giftUse = GiftUse::Spent,
                  .titleBoards = {.withCity = false}},
                 {.seconds = &SDKManager::limited, .offers = &SDKManager::GameAddTimeCount}) {}

void GamingManager::OnArenaReady() {
    using namespace records;
    // Reading a record rolls it over.
    for (const auto& record : {MonthLevel, MonthKills, DayLevel, EndlessPlays, Endless, BountyPlays, Bounty}) {
        // The value is dropped, as the call is made for its side effect.
        record.Current();
    }
    StageMatch::OnArenaReady();
}

}  // namespace ravlo
