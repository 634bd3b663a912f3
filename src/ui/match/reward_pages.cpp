/*
 * Shows a match's gems and coins and pays them into the saved purse once the player takes them.
 * InitView keeps the controls hidden until the page has unfolded. IsClose and a pending video both
 * block a claim, so that a reward is not paid twice.
 */
#include "ui/match/reward_pages.h"

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "framework/saves/player_info_mode.h"
#include "framework/scenes/sound_manager.h"
#include "framework/util/tool.h"

namespace ravlo {
namespace {

constexpr float UnfoldSeconds = 0.3f;

}  // namespace

void RewardPage::GetReward(int coins, int gems) {
    PlayerInfoMode saved;
    saved.AddItem(PlayerInfoMode::Coin, coins);
    saved.AddItem(PlayerInfoMode::Gem, gems);
    engine::Log::Info("获得:{}金币", coins);
    SoundManager::Instance().PlaySound("getcoin");
}

void RewardPage::InitView() {
    GamePage::InitView();
    Hide(controls);
    Unfold("reward_details", UnfoldSeconds).OnComplete([this] { Show(controls); });
}

void RewardPage::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    // Gems come first in the parameters, whereas GetReward takes the coins first; mind the order
    // when passing them on.
    Gem = param.Get<int>(0);
    Coin = param.Get<int>(1);
    SetText("reward_gemamount", "+" + Tool::GetNumberAbbreviation(Gem));
    SetText("reward_coinamount", "+" + Tool::GetNumberAbbreviation(Coin));
    Show("RewardItemGem", Gem > 0);
    Show("RewardItemCoin", Coin > 0);
    UpdateUI();
    AdHook("RewardUIOpen");
    AdHookAtClose("RewardUIClose");
}

void RewardPage::reward_cancelBtnClickEvent() {
    // Ignores clicks while a video is pending or after the reward has been paid.
    if (!IsClaimable()) return;
    // Set before paying, so a further click on the closing page ends at the check above.
    IsClose = true;
    GetReward(Coin, Gem);
    CloseUI();
    AdHook("ReGameBtn");
}

void RewardPage::UpdateUI() const {
    ShowPurse(Counters);
    ShowVideoMarks();
}

void RewardPage::CloseUI() {
    Close();
    BackToMenu();
}

}  // namespace ravlo
