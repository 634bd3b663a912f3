/*
 * Adds one action to a set of leaderboards or takes it off them, with both ways going through the
 * same list of pages.
 */
#include "modes/title_boards.h"

#include "services/rank_data_manager.h"

namespace ravlo {
namespace {

std::vector<RankPageEnum> Pages(bool withCity) {
    using enum RankPageEnum;
    std::vector pages{Global, Day, Kill, Endless, Bounty};
    if (withCity) pages.push_back(City);
    return pages;
}

}  // namespace

void TitleBoards::SetCallBack(const OwnedAction& action) const {
    for (const RankPageEnum page : Pages(withCity)) RankDataManager::Instance().SetCallBack(page, action);
}

// withCity must be as it was in SetCallBack, or the action stays on the city board.
void TitleBoards::RemoveCallBack(const OwnedAction& action) const {
    for (const RankPageEnum page : Pages(withCity)) RankDataManager::Instance().RemoveCallBack(page, action);
}

}  // namespace ravlo
