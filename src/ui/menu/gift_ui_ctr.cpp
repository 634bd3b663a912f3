/*
 * Offers gift packs, either free and once or through the steps of DailyGiftPage. Both ways end in
 * GrantPacks, which saves the count, tells the scene, adds coins where packs hold them and shows a
 * toast. The saved GiftNewGet item decides whether the free gift is still open, and the SDK
 * manager's values set its size and the packs' content.
 */
#include "ui/menu/gift_ui_ctr.h"

#include "engine/core/lasting.h"
#include "engine/ui/image.h"
#include "framework/pages/game_ui_ctr.h"
#include "framework/saves/player_info_mode.h"
#include "framework/scenes/resources_tool.h"
#include "framework/util/parse.h"
#include "modes/gaming_base_manager.h"
#include "services/sdk_manager.h"

namespace ravlo {
namespace {

constexpr int CoinsPerPack = 2000;

// Compared as text: exactly "0" means coins, while any other value, an empty one included, means
// none.
bool PacksHoldCoins() { return SDKManager::Instance().MainProp == "0"; }
bool IsFreeGiftTaken() { return GiftMode().GetItem(GiftMode::GiftNewGet) != 0; }
// Text that does not parse as a number counts as 0 packs, and UpdateUI then offers no free gift.
int FreePacks() { return ParseNumber<int>(SDKManager::Instance().zengsongTime).value_or(0); }

// A manager still in the Read state counts as not begun, and so does having no manager.
bool HasMatchBegun() {
    const auto* manager = SceneBase::Active<GamingBaseManager>();
    return manager && manager->State() != GameState::Read;
}

}  // namespace

GiftUICtr::GiftUICtr()
    : DailyGiftPage({.saved = engine::Lasting<GiftMode>(),
                     .adType = "GetGift",
                     .openHook = "GiftUIOpen",
                     .closeHook = "GiftUIClose",
                     .marks = {"gitf_reward1", "gitf_reward2"}}) {}

void GiftUICtr::OnOpend(const ParamList& param) {
    DailyGiftPage::OnOpend(param);
    // Once a match is under way the page closes itself before presenting a box.
    if (HasMatchBegun()) return Close();
    Present(IsFreeGiftTaken() ? "gift_box" : "gift_newbox");
}

void GiftUICtr::UpdateUI() {
    DailyGiftPage::UpdateUI();
    // Needs both a gift not yet taken and at least one pack to give. The two boxes are exclusive,
    // so one is always shown.
    const bool free = !IsFreeGiftTaken() && FreePacks() > 0;
    Show("gift_newbox", free);
    Show("gift_box", !free);
    Show("gift_freegetBtn", free);
    SetText("gift_freegetBtn/lab", "免费领" + SDKManager::Instance().zengsongTime + "份");
    // Several elements may bear this name, and each gets the picture. The name is a lookup key, so
    // its spelling must match the page's elements.
    for (const auto& content : GetUIByNames("gitf_content")) {
        ResourcesTool::Instance().LoadSprite(PacksHoldCoins() ? "GiftUI/geineiron1" : "GiftUI/geineiron",
                                             content->Require<engine::Image>());
    }
}

void GiftUICtr::gift_freegetBtnClickEvent() {
    // Stops a second click from granting the free packs again once the item below is saved.
    if (IsFreeGiftTaken()) return;
    GrantPacks(FreePacks(), "恭喜获得" + SDKManager::Instance().zengsongTime + "份大礼包!");
    GiftMode().SetItem(GiftMode::GiftNewGet, 1);
    Close();
}

// The step serves as the number of packs: step 2 grants two, worth 2 × 2000 = 4000 coins where
// packs hold coins. Any step but 1 gets the toast for two.
DailyGiftPage::Payment GiftUICtr::Gift() const {
    return [](int step) { GrantPacks(step, step == 1 ? "恭喜获得一份大礼包!" : "恭喜获得两份大礼包!"); };
}

void GiftUICtr::GrantPacks(int packs, std::string_view toast) {
    // Saved before the event goes out, so that a listener reading the count finds the new packs in
    // it.
    GiftMode().AddGiftCount(packs);
    GameUICtr::Instance().SendEventToSceneManager(UIEventEnum::InitBigGift);
    GetGift(packs);
    SDKManager::Instance().ShowToast(toast);
}

void GiftUICtr::GetGift(int count) {
    // Packs without coins leave the purse alone, so the main page needs no refresh here.
    if (!PacksHoldCoins()) return;
    PlayerInfoMode().AddItem(PlayerInfoMode::Coin, count * CoinsPerPack);
    RefreshMainPage();
}

}  // namespace ravlo
