/*
 * Pays coins once a day for sharing. The share button registers an action for the player's return
 * and opens the host's share dialog; the action then stamps the time, pays, and redraws the page
 * if it is still there. The saved stamp is the only record of the claim, and opening the page
 * clears it when a new day has come.
 */
#include "ui/menu/welfare_center_ui_ctr.h"

#include "framework/pages/game_ui_ctr.h"
#include "framework/saves/player_info_mode.h"
#include "framework/saves/reward_modes.h"
#include "framework/tables/config_ctr.h"
#include "framework/util/tool.h"
#include "services/sdk_manager.h"

namespace ravlo {
namespace {

constexpr int ShareCoins = 1000;

}  // namespace

void WelfareCenterUICtr::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    FadeInBox("wc_box");
    ShareBoxUpdate();
}

void WelfareCenterUICtr::ShareBoxUpdate() {
    SetText("wc_shareBtn/amount", ShareCoins);
    SetPicture("wc_shareBtn/icon", "Icon/ICN_Coins");
    WelfareCenterMode welfare;
    if (Tool::CheckNextDayTime(welfare.GetItem(WelfareCenterMode::ShareTime))) {
        // Clearing the stamp makes the reward available again, and returning here skips the
        // claimed look set below.
        return welfare.SetItem(WelfareCenterMode::ShareTime, NoTimeStamp);
    }
    SetPicture("getbtn", "WelfareCenterUI/getedbtn");
    SetText("getbtn/lab", "已经领");
    Hide("getbtn/RedDot");
}

void WelfareCenterUICtr::wc_shareBtnClickEvent() {
    auto& sdk = SDKManager::Instance();
    // Registered before the dialog opens, so the return from it cannot be missed.
    sdk.AddOnShowList(OnReturn());
    sdk.ShareAppMessage(ConfigCtr::ShareTitle, ConfigCtr::ShareImageUrl, ConfigCtr::ShareImageUrlId);
}

OwnedAction WelfareCenterUICtr::OnReturn() {
    // Owned by the process and free of captures, so it still works after the page has closed.
    // Adding and removing both build it here, which keeps the two alike.
    return {engine::Owner::Process(), [] { ShareCallBack(); }};
}

void WelfareCenterUICtr::ShareCallBack() {
    WelfareCenterMode welfare;
    // A stamp means that the reward is already paid, so further returns add nothing.
    if (welfare.GetItem(WelfareCenterMode::ShareTime) != NoTimeStamp) return;
    welfare.StampNow(WelfareCenterMode::ShareTime);
    PlayerInfoMode().AddItem(PlayerInfoMode::Coin, ShareCoins);

    auto& sdk = SDKManager::Instance();
    sdk.ShowToast("恭喜领取每日分享奖励!");
    sdk.RemoveShowList(OnReturn());
    UIPage* open = GameUICtr::Instance().FindPage(UINameEnum::WelfareCenterUI);
    // The cast yields null when no such page is found, and then only the redraw is left out; the
    // coins are already saved.
    if (auto* page = dynamic_cast<WelfareCenterUICtr*>(open)) page->ShareBoxUpdate();
    RefreshMainPage();
}

}  // namespace ravlo
