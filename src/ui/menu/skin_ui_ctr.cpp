/*
 * Runs the skin shop from the saved data. The chosen tab selects the rows for the list, the list
 * calls ShopListRander for its cells, and a tap on a cell goes to ChooseSkin, which wears, sells
 * or offers a video according to SkinTerms. No terms are stored in the page: they are worked out
 * again at each drawing and each tap, so every change to the saves must be followed by UpdateUI.
 * The live preview is drawn by the scene, which is reached by events alone.
 */
#include "ui/menu/skin_ui_ctr.h"

#include <fmt/format.h>

#include "engine/ui/target_image.h"
#include "framework/saves/player_info_mode.h"
#include "framework/saves/shop_info_mode.h"
#include "framework/widgets/super_scale_view.h"
#include "ui/menu/skin_terms.h"

namespace ravlo {
namespace {

using enum SkinTerms::Kind;

constexpr int FreeGems = 5;

struct Tab {
    std::string_view quality;
    std::string_view button;
    // Its picture, before the digit that says whether it is lit.
    std::string_view label;
};

// In the order of SkinQualityEnum.
constexpr Tab Tabs[] = {
    {"Common", "skin_commonTog", "SkinUI/puton"},
    {"Rare", "skin_rareTog", "SkinUI/xiyou"},
    {"Epic", "skin_epicTog", "SkinUI/shishi"},
};

// Sets the visibility of all the parts, not just the fitting one, so a cell that showed another
// skin before keeps nothing of it. The texts are filled in even where their block is hidden.
void ShowTerms(const ElementsOf& cell, const SkinTerms& terms) {
    cell.Show("bottomBackground", terms.kind != Owned);
    cell.Show("gemUnlock", terms.kind == Gems);
    cell.Show("adUnlock", terms.kind == Videos);
    cell.Show("playUnlock", terms.kind == Matches);
    cell.SetText("gemUnlock/amountTxt", terms.price);
    cell.SetText("adUnlock/progress", fmt::format("{}/{}", terms.videosWatched, terms.price));
    cell.SetText("playUnlock/progress", fmt::format("开局{}/{}次", terms.price, ShopInfoMode::MatchesToUnlock));
}

// Reads the count when the video has been watched. At a price of 3, a count of 1 is saved as 2,
// while a count of 2 reaches the price and adds the skin instead.
void CountVideo(const SnackSkinData& skin) {
    const SkinTerms terms = SkinTerms::Of(skin);
    const int watched = terms.videosWatched + 1;
    watched < terms.price ? ShopInfoMode().SetIdSkinVideo(skin.Id, watched) : ShopInfoMode().AddSkin(skin.Id);
}

}  // namespace

void SkinUICtr::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    FadeInBox("skin_box");
    // Set before FillGrid hands over the data, so that the list has its renderer when the rows
    // arrive.
    Element<SuperScaleView>("skin_list").RenderWith(this, &SkinUICtr::ShopListRander);
    FillGrid();
    InitContext();
    UpdateUI();
    AdHook("SkinUIOpen");
}

void SkinUICtr::OnClose(const ParamList& param) {
    GamePage::OnClose(param);
    HideContext();
    AdHook("SkinUIClose");
}

// The preview stays hidden unless the scene's manager answers.
void SkinUICtr::InitContext() const {
    // Comes before the event, since an answer given during the sending would otherwise be hidden
    // again.
    Hide("gm_renderTexture");
    SendEventToSceneManager(UIEventEnum::InitSkinContext, {Element<engine::TargetImage>("gm_renderTexture")});
}

void SkinUICtr::ChooseTab(int tab) {
    // The exchange stores the new tab and returns the old one, so a tap on the open tab ends here
    // without refilling the list.
    if (std::exchange(SelectedTabType, tab) == tab) return;
    FillGrid();
    UpdateUI();
}

void SkinUICtr::FillGrid() const {
    std::vector<SnackSkinData> skins = SnackSkinData::GetDataByType(Tabs[SelectedTabType].quality);
    // The rows are a local copy, so dropping the hidden ones leaves the table as it is.
    std::erase_if(skins, [](const SnackSkinData& skin) { return skin.Show != 1; });
    Element<SuperScaleView>("skin_list").SetDatas(skins);
}

void SkinUICtr::UpdateUI() const {
    ShowPurse(Counters);
    SetText("skin_name", SnackSkinData::GetDataById(ShopInfoMode().CurrentSkin()).NickName);
    // Redraws the cells with the data they have; only FillGrid changes which skins are listed.
    Element<SuperScaleView>("skin_list").Refresh();
    for (const Tab& tab : Tabs) {
        // Compares addresses, so the loop variable must stay a reference: a copy would never
        // match.
        const bool isChosen = &tab == &Tabs[SelectedTabType];
        SetPicture(tab.button, isChosen ? "Kit/tab_on" : "Kit/tab_off");
        // The bool prints as a digit, so the rare tab takes "SkinUI/xiyou1" when chosen and
        // "SkinUI/xiyou0" otherwise.
        SetPicture(fmt::format("{}Label", tab.button), fmt::format("{}{:d}", tab.label, isChosen));
    }
    ShowVideoMarks();
}

void SkinUICtr::ShopListRander(const ElementsOf& cell, int /*index*/, const SnackSkinData& skin) {
    cell.Self().SetName(fmt::format("skin{}", skin.Id));
    cell.SetPicture("skinImg", skin.Image);
    cell.SetText("nickName", skin.NickName);
    cell.Show("select", skin.Id == ShopInfoMode().CurrentSkin());
    cell.Show("adIcon", AreVideoMarksShown());
    ShowTerms(cell, SkinTerms::Of(skin));
    // Captures the id and looks the row up at the tap, because the reference passed in need not
    // outlive this call.
    cell.SetClick("box", [this, id = skin.Id] { ChooseSkin(SnackSkinData::GetDataById(id)); });
}

void SkinUICtr::ChooseSkin(const SnackSkinData& skin) {
    // Judged anew at the tap, so the saves decide and not what the cell last showed.
    switch (SkinTerms::Of(skin).kind) {
    case Owned: Wear(skin); break;
    case Gems: GetBuySkin(skin); break;
    case Videos: VideoSkin(skin); break;
    // A locked skin cannot be bought; only matches bring it nearer.
    case Matches: break;
    }
    // For a video this comes before the result is known, which is why VideoSkin passes an update
    // of its own.
    UpdateUI();
}

void SkinUICtr::Wear(const SnackSkinData& skin) const {
    // Saved before the events go out, so that whoever handles them can read the new skin.
    ShopInfoMode().SetItem(ShopInfoMode::SkinIndex, skin.Id);
    SendEventToSceneManager(UIEventEnum::UpdateSkinMode);
    SendEventToSceneManager(UIEventEnum::ChangePlayerSkin);
}

void SkinUICtr::GetBuySkin(const SnackSkinData& skin) const {
    PlayerInfoMode player;
    // Refuses before anything is written. Having exactly the price is enough: 30 gems buy a skin
    // that costs 30.
    if (player.GetItem(PlayerInfoMode::Gem) < skin.Spend) return ShowTip("宝石不足！");
    player.AddItem(PlayerInfoMode::Gem, -skin.Spend);
    ShopInfoMode().AddSkin(skin.Id);
    RefreshMainPage();
}

void SkinUICtr::VideoSkin(const SnackSkinData& skin) {
    video.Offer({.adType = "VideoSkin", .reportsFirst = true},
                {.grant = [skin] { CountVideo(skin); }, .show = [this] { UpdateUI(); }});
}

void SkinUICtr::skin_getGemBtnClickEvent() {
    // The main page is told at once, because the burst ends with this page.
    const auto grant = [] {
        PlayerInfoMode().AddItem(PlayerInfoMode::Gem, FreeGems);
        RefreshMainPage();
    };
    const auto burst = [this] {
        // The gems are already saved by the grant; the flight is only for show, and its callback
        // redraws the counters.
        FlyInto(Counters, {.from = "skin_getGemBtn", .coins = 0, .gems = FreeGems}, [this] { UpdateUI(); });
    };
    video.Offer({.adType = "SkinGetGem"}, {.grant = grant, .show = burst});
}

}  // namespace ravlo
