/*
 * Gives out skins by video and shows them. Each offer splits its result in two: a grant that
 * writes the saves without touching the page, and a show step that works on the page. The
 * newcomer's gift is governed by a saved flag, the unlocked skin by a saved match count that both
 * winning and refusing reset. SkinShowcase supplies the shared look of the last two pages.
 */
#include "ui/menu/skin_offers.h"

#include "framework/saves/player_info_mode.h"
#include "framework/tables/rows.h"

namespace ravlo {
namespace {

constexpr int NewcomerSkin = 305;
constexpr float PopSeconds = 0.5f;

void GrantNewcomerSkin() {
    ShopInfoMode().AddSkin(NewcomerSkin);
    // This flag is what UpdateUI reads to put the taken mark in place of the video button.
    PlayerInfoMode().SetItem(PlayerInfoMode::NewGiftGet, "1");
}

// Won or refused, the skin counts as unlocked, and the count of matches starts again for the next.
void EndUnlockCycle(int skin) {
    ShopInfoMode shop;
    // Without a skin nothing is marked as unlocked, but the count below is still reset.
    if (skin != ShopInfoMode::NoSkin) shop.SetUnLockSkin(skin);
    shop.SetItem(ShopInfoMode::UnLockSkinCount, 0);
}

}  // namespace

void NewGitfUICtr::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    // The nullptr default also clears an action left from an earlier opening.
    CallBack = param.GetOr<Action>(0, nullptr);
    FadeInBox("ng_box");
    ShowVideoMarks();
    UpdateUI();
    AdHook("NewGiftUIOpen");
    AdHookAtClose("NewGiftUIClose");
}

void NewGitfUICtr::UpdateUI() const {
    const auto& skin = SnackSkinData::GetDataById(NewcomerSkin);
    SetPicture("ng_icon", skin.Image);
    SetText("ng_content", "精美皮肤【" + skin.NickName + "】");
    const bool isOnOffer = PlayerInfoMode().GetItem(PlayerInfoMode::NewGiftGet) == "0";
    Show("ng_videoGetBtn", isOnOffer);
    Show("ng_taken", !isOnOffer);
}

void NewGitfUICtr::ng_videoGetBtnClickEvent() {
    const auto showSkin = [this] {
        OpenUI(UINameEnum::GetSkinUI, {NewcomerSkin});
        UpdateUI();
    };
    video.Offer({.adType = "NewGift", .report = VideoOffer::Report::TypeOnly},
                {.grant = GrantNewcomerSkin, .show = showSkin});
}

void NewGitfUICtr::ng_closeBtnClickEvent() {
    Close();
    // The field is emptied before the action runs, so the action cannot run twice, even if it
    // leads back to this page.
    if (CallBack) std::exchange(CallBack, nullptr)();
}

void SkinShowcase::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    PopUp("ns_box", /*startScale=*/0, PopSeconds);
}

void SkinShowcase::ShowSkin(int id) const {
    const auto& skin = SnackSkinData::GetDataById(id);
    // The same picture serves the backdrop and the skin itself, each at its native size.
    for (const char* image : {"ns_back", "ns_skinImg"}) SetPicture(image, skin.Image, /*setNativeSize=*/true);
    SetText("ns_name", skin.NickName);
}

void NewSkinUICtr::OnOpend(const ParamList& param) {
    SkinShowcase::OnOpend(param);
    AdHookAtClose("UnLockSkinUIClose");
    // Kept in a field so that the video and the refusal act on the skin on display, not on
    // whatever the save names later.
    UnLockSkinId = ShopInfoMode().GetUnLockSkinId();
    if (UnLockSkinId == ShopInfoMode::NoSkin) return;
    ShowSkin(UnLockSkinId);
    ShowVideoMarks();
    AdHook("UnLockSkinUIOpen");
}

void NewSkinUICtr::ns_videoGetBtnClickEvent() {
    if (UnLockSkinId == ShopInfoMode::NoSkin) return;
    // The id is copied into the grant, which therefore needs neither the page nor its field when
    // the video ends.
    const auto grant = [skin = UnLockSkinId] {
        ShopInfoMode().AddSkin(skin);
        EndUnlockCycle(skin);
    };
    video.Offer({.adType = "NewSkin"}, {.grant = grant, .show = [this] { Close(); }});
}

void NewSkinUICtr::ns_cancelBtnClickEvent() {
    // Refusing marks the skin as unlocked without adding it to the owned ones, which is the
    // difference from the grant above.
    EndUnlockCycle(UnLockSkinId);
    Close();
}

void GetSkinUICtr::OnOpend(const ParamList& param) {
    SkinShowcase::OnOpend(param);
    // The id has no default here, so the opener has to pass one.
    ShowSkin(param.Get<int>(0));
}

}  // namespace ravlo
