/*
 * Shows and pays the two daily coin gifts, leaving the steps and their videos to DailyGiftPage.
 */
#include "ui/match/coin_gift_ui_ctr.h"

#include "engine/core/lasting.h"
#include "framework/saves/player_info_mode.h"
#include "framework/util/tool.h"
#include "services/sdk_manager.h"

namespace ravlo {
namespace {

// The coins of the day's first and second gift.
std::array<int, 2> Purses() {
    // Level 0 gives 800 and 2400 coins; level 2 makes the factor 3 and gives 2400 and 7200.
    const int factor = 1 + PlayerInfoMode().GetItem(PlayerInfoMode::InitLevel);
    return {800 * factor, 2400 * factor};
}

}  // namespace

CoinGiftUICtr::CoinGiftUICtr()
    : DailyGiftPage({.saved = engine::Lasting<CoinGiftMode>(),
                     .adType = "GetCoinGift",
                     .openHook = "CoinGiftUIOpen",
                     .closeHook = "CoinGiftUIClose",
                     .marks = {"gitf_reward1Icon", "gitf_reward2Icon"}}) {}

void CoinGiftUICtr::OnOpend(const ParamList& param) {
    DailyGiftPage::OnOpend(param);
    Present("gift_box");
}

void CoinGiftUICtr::UpdateUI() {
    DailyGiftPage::UpdateUI();
    const auto [first, second] = Purses();
    SetText("gift_reward1", Tool::GetNumberAbbreviation(first));
    SetText("gift_reward2", Tool::GetNumberAbbreviation(second));
}

DailyGiftPage::Payment CoinGiftUICtr::Gift() const {
    // The amounts are fixed when the payment is made up, and nothing of the page is captured, so
    // it can be paid after the page has closed.
    return [purses = Purses()](int step) {
        // Steps count from 1, so only 1 and 2 are valid here.
        const int coins = purses[step - 1];
        PlayerInfoMode().AddItem(PlayerInfoMode::Coin, coins);
        SDKManager::Instance().ShowToast("恭喜获得" + Tool::GetNumberAbbreviation(coins) + "金币!");
        RefreshMainPage();
    };
}

}  // namespace ravlo
