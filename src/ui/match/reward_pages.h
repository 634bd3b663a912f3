// The pages on which a match's reward is collected on the way back to the menu. Parameters: the gems, the coins.
#pragma once

#include "ui/common/game_page.h"

namespace ravlo {

class RewardPage : public GamePage {
public:
    // Adds to the purse, with the sound of it.
    static void GetReward(int coins, int gems);

    void InitView() override;
    void OnOpend(const ParamList& param) override;

    // Takes the reward as it is.
    void reward_cancelBtnClickEvent();

    RAVLO_HANDLERS(GamePage, reward_cancelBtnClickEvent);

protected:
    static constexpr Purse Counters{"reward_coin", "reward_gem"};

    // `controls` is the element that appears once the page has unfolded.
    explicit RewardPage(std::string_view controls = "reward_cancelBtn") : controls(controls) {}

    bool IsClaimable() const { return !IsClose && !RewardedVideo::IsPending(); }
    void UpdateUI() const;
    void CloseUI();

    int Gem = 0;
    int Coin = 0;
    // The reward has been paid.
    bool IsClose = false;

private:
    const std::string_view controls;
};

class BountyRewardUICtr final : public RewardPage {};

class CityRewardUICtr final : public RewardPage {};

}  // namespace ravlo
