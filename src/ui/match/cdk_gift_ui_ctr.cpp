/*
 * Looks the typed text up in the code table and pays the coins of the matching row, once per
 * player.
 */
#include "ui/match/cdk_gift_ui_ctr.h"

#include <algorithm>

#include "engine/ui/text_field.h"
#include "framework/saves/player_info_mode.h"

namespace ravlo {
namespace {

constexpr std::string_view CoinCode = "0";
constexpr float PopStartScale = 0.5f;
constexpr float PopSeconds = 0.3f;

}  // namespace

void CdkGiftUICtr::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    Hide("cdk_logTxt");
    PopUp("cdk_box", PopStartScale, PopSeconds);
}

void CdkGiftUICtr::cdk_enterBtnClickEvent() {
    const auto row = std::ranges::find(_cdkDatas, Element<engine::TextField>("cdk_input").Content(), &CdkData::Cdk);
    // An unknown code, or an empty field that matches no row, ends here and leaves the player's
    // one redemption unspent.
    if (row == _cdkDatas.end()) return ShowTip("兑换码无效！");
    if (row->Type == CoinCode) RedeemCoins(row->CdkParam);
}

void CdkGiftUICtr::RedeemCoins(int coins) {
    PlayerInfoMode player;
    // The flag belongs to the player, not to the code, so a second valid code is refused too.
    if (player.GetItem(PlayerInfoMode::IsCdkUse) != 0) return ShowTip("兑换码已使用！");
    player.AddItem(PlayerInfoMode::Coin, coins);
    player.SetItem(PlayerInfoMode::IsCdkUse, 1);
    RefreshMainPage();
    ShowTip("执行成功！");
}

}  // namespace ravlo
