/*
 * Opens on a ranking and a reason, fills in the place, the headline and the list, and on continue
 * closes itself before it opens the reward page that its subclass named.
 */
#include "ui/match/list_result_pages.h"

#include "framework/widgets/list_items.h"

namespace ravlo {

void ListResultPage::OnOpend(const ParamList& param) {
    ResultPage::OnOpend(param);
    Settle(param.Get<std::vector<GameRoleInfo>>(0), param.Get<GameResultReason>(1));
    SetText("result_rankTxt", playerIndex + 1);
    SetText("result_levelTxt", Headline());
    ShowHero();
    UpdateRoleInfo("result_rankList");
}

void ListResultPage::result_continueBtnClickEvent() {
    Close();
    OpenReward(rewardPage);
}

void ListResultPage::RenderItem(int index, const GameRoleInfo& role, const ElementsOf& row) const {
    row.Self().Require<ResultRankListItemUI>().Init(index + 1, role.NickName, CoinsAt(index));
    // Exactly one of the two backgrounds is on, so the player's row stands out.
    row.Show("background", index != playerIndex);
    row.Show("background1", index == playerIndex);
}

}  // namespace ravlo
