// The offline ladder: its leaders, the places just above the player, and the coins that a good enough place earns.
#pragma once

#include "ui/common/game_page.h"

namespace ravlo {

class RankUICtr final : public GamePage {
public:
    void InitView() override;
    void OnOpend(const ParamList& param) override;

    void rank_threeGetBtnClickEvent();
    void rank_rewardBtnClickEvent();
    void rank_closeBtnClickEvent() const { Close(); }

    RAVLO_HANDLERS(GamePage, rank_threeGetBtnClickEvent, rank_rewardBtnClickEvent, rank_closeBtnClickEvent);

private:
    static constexpr Purse Counters{"rank_coin", "rank_gem"};

    void ShowLadder() const;
    void UpdateThreeGet() const;
    void UpdateCoin() const { ShowPurse(Counters); }
    void UpdateUI() const;
    void ShowClaimed() const;

    // The player's choice to triple the reward by a video.
    bool IsThreeGet = false;
};

}  // namespace ravlo
