// The reward pages on which a pointer swings over a row of multipliers: a video multiplies the coins by the one that it
// was stopped on.
#pragma once

#include "ui/match/multiplier_gauge.h"
#include "ui/match/reward_pages.h"

namespace ravlo {

class MultiplierPage : public RewardPage {
public:
    void OnOpend(const ParamList& param) override;

    void reward_adRewardBtnClickEvent();

    RAVLO_HANDLERS(RewardPage, reward_adRewardBtnClickEvent);

protected:
    explicit MultiplierPage(std::string_view adType) : RewardPage("reward_box"), adType(adType) {}

private:
    MultiplierGauge& Gauge() const;
    void ShowOffer(int multiple) const;
    void Celebrate();

    const std::string_view adType;
};

// After a classic match. One that has earned a gem also brings the next skin offer a step nearer.
class RewardUICtr final : public MultiplierPage {
public:
    RewardUICtr() : MultiplierPage("VideoReward") {}

    void OnOpend(const ParamList& param) override;

private:
    void UnLockSkinUpdate(int skinId);
    void ShowUnlockProgress(float share) const;
    void ShowButtons(bool shown) const;
};

// After an endless or a themed match.
class EndlessRewardUICtr final : public MultiplierPage {
public:
    EndlessRewardUICtr() : MultiplierPage("EndlessVideoReward") {}
};

}  // namespace ravlo
