/*
 * Offers a video that multiplies the match's coins. The swinging gauge keeps rewriting the offer;
 * a press stops it and fixes the amount, and after the video the reward flies into the counters
 * and the page closes. RewardUICtr adds a bar that counts towards the next skin, and holds back
 * its buttons while the bar fills.
 */
#include "ui/match/multiplier_pages.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/events/time_manager.h"
#include "framework/saves/shop_info_mode.h"
#include "framework/tables/rows.h"
#include "framework/util/tool.h"
#include "services/sdk_manager.h"

namespace ravlo {

using namespace engine;

namespace {

// Gems are only earned in the showdown's scene, where the canvas is that much larger.
constexpr float ShowdownBurstRadius = 40;
constexpr int LingerMilliseconds = 1000;

constexpr float UnlockFillSeconds = 1;

}  // namespace

void MultiplierPage::OnOpend(const ParamList& param) {
    RewardPage::OnOpend(param);
    const std::string& layout = SDKManager::Instance().RewardMultiple;
    Show("reward_normal1", layout == "0");
    Show("reward_normal2", layout == "1");
    Gauge().HandlePointerMovement([this](int multiple) { ShowOffer(multiple); });
}

void MultiplierPage::reward_adRewardBtnClickEvent() {
    if (!IsClaimable()) return;
    // Stopping the gauge fixes the amount: 120 coins with the pointer on 3 make 360. Gems are not
    // multiplied.
    const int coins = Gauge().Stop() * Coin;
    video.Offer({.adType = std::string(adType)},
                {.grant = [coins, gems = Gem] { GetReward(coins, gems); }, .show = [this] { Celebrate(); }});
}

MultiplierGauge& MultiplierPage::Gauge() const { return Element<MultiplierGauge>("reward_gauge"); }

void MultiplierPage::ShowOffer(int multiple) const {
    for (const auto& amount : GetUIByNames("reward_afterAdRewardTxt")) {
        amount->Require<Text>().SetContent(Tool::GetNumberAbbreviation(multiple * Coin));
    }
}

void MultiplierPage::Celebrate() {
    IsClose = true;
    Burst burst{.from = "reward_adRewardBtn", .gems = Gem};
    if (Gem > 0) burst.radius = ShowdownBurstRadius;
    // The counters are refreshed once the burst has landed, and the page lingers for another
    // second before it closes.
    FlyInto(Counters, burst, [this] {
        UpdateUI();
        TimeManager::Instance().One(LingerMilliseconds, {this, &MultiplierPage::CloseUI});
    });
}

void RewardUICtr::OnOpend(const ParamList& param) {
    MultiplierPage::OnOpend(param);
    const int skinId = ShopInfoMode().GetUnLockSkinId();
    // The bar moves only while a skin is left to unlock and the match brought gems. Otherwise the
    // plain picture takes its place.
    const bool advances = skinId != ShopInfoMode::NoSkin && Gem > 0;
    Show("skin_back", advances);
    Show("reward_displayImg", !advances);
    if (advances) UnLockSkinUpdate(skinId);
}

void RewardUICtr::UnLockSkinUpdate(int skinId) {
    const std::string& portrait = SnackSkinData::GetDataById(skinId).Image;
    SetPicture("newskin_skinImg", portrait, true);
    SetPicture("skin_back", portrait, true);

    ShopInfoMode shop;
    // Capped so that the bar stops at full and the test for equality below still holds. The count
    // is saved before the animation, so leaving early does not lose it.
    const int count = std::min(shop.GetItem(ShopInfoMode::UnLockSkinCount) + 1, ShopInfoMode::MatchesToUnlock);
    shop.SetItem(ShopInfoMode::UnLockSkinCount, count);

    ShowButtons(false);
    const float progress = static_cast<float>(count) / ShopInfoMode::MatchesToUnlock;
    Tween::Number(this, 0, progress, UnlockFillSeconds, [this](float share) {
        ShowUnlockProgress(share);
    }).OnComplete([this, count] {
        if (count == ShopInfoMode::MatchesToUnlock) OpenUI(UINameEnum::NewSkin);
        ShowButtons(true);
    });
}

void RewardUICtr::ShowUnlockProgress(float share) const {
    Element<Image>("newskin_skinImg").SetFillAmount(share);
    // The cast drops the fraction: a share of 0.667 reads as 66%, and 100% appears only when the
    // bar is full.
    SetText("newskin_progressTxt", fmt::format("{}%", static_cast<int>(share * 100)));
}

void RewardUICtr::ShowButtons(bool shown) const {
    Show("reward_adRewardBtn", shown);
    Show("reward_cancelBtn", shown);
}

}  // namespace ravlo
