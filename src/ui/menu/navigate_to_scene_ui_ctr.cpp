/*
 * Leads the player through three saved states: not yet entered from the side bar, entered but
 * unpaid, and paid. The one button acts by state, and UpdateUI redraws it on opening, when the
 * side bar callback runs and after the claim.
 */
#include "ui/menu/navigate_to_scene_ui_ctr.h"

#include "framework/saves/player_info_mode.h"
#include "framework/saves/reward_modes.h"
#include "services/sdk_manager.h"

namespace ravlo {
namespace {

constexpr int SidebarCoins = 1000;

bool HasEntered() { return NavigateToSceneMode().GetItem(NavigateToSceneMode::IsNavigateToScene) != 0; }
bool IsClaimed() { return HasEntered() && NavigateToSceneMode().GetItem(NavigateToSceneMode::IsGet) == 1; }

}  // namespace

void NavigateToSceneUICtr::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    // The callback is registered with a service that outlives the page, so it holds a handle and
    // does nothing once the page is gone.
    SDKManager::Instance().AddSidebarOnShow([page = engine::Handle(this)] {
        if (page) page->SidebarOnShow();
    });
    UpdateUI();
}

void NavigateToSceneUICtr::OnClose(const ParamList& param) {
    GamePage::OnClose(param);
    SDKManager::Instance().ClearSidebarOnShow();
}

void NavigateToSceneUICtr::UpdateUI() {
    SetText("nav_getLab", IsClaimed() ? "已领取" : HasEntered() ? "领取" : "进入侧边栏");
    SetPicture("nav_get", IsClaimed() ? "CommonUI/Btn_Orange_02" : "CommonUI/Btn_Orange_01");
    SetPicture("nav_background", "NavigateToSceneUI/box10832");
    Show("nav_background");
}

void NavigateToSceneUICtr::nav_getClickEvent() {
    if (!HasEntered()) return SDKManager::Instance().NavigateToScene();
    if (IsClaimed()) return;
    ShowTip("恭喜获得1000金币");
    // With this mark saved, the next press stops at IsClaimed(), so the coins are paid once.
    NavigateToSceneMode().SetItem(NavigateToSceneMode::IsGet, 1);
    PlayerInfoMode().AddItem(PlayerInfoMode::Coin, SidebarCoins);
    UpdateUI();
    RefreshMainPage();
}

}  // namespace ravlo
