// The skin shop: a tab of skins for each quality, under a live picture of the one in use.
#pragma once

#include "framework/tables/rows.h"
#include "framework/util/enums.h"
#include "ui/common/game_page.h"

namespace ravlo {

// Holds the shop's only state of its own, the chosen tab; ownership, prices and the skin in use
// are read from the saves. Tab buttons go through ChooseTab, which refills the list, and taps on
// cells go through ChooseSkin to one of Wear, GetBuySkin or VideoSkin. InitContext and HideContext
// frame the time the page is open, asking the scene for the preview and dismissing it.
class SkinUICtr final : public GamePage {
public:
    void OnOpend(const ParamList& param) override;
    // The coin gift may have been open above it.
    void OnReShow(const ParamList& /*param*/) override { UpdateUI(); }
    void OnClose(const ParamList& param) override;

    // The scene's answer to InitContext, and the one place where the preview is made visible.
    void SkinContextCompleteCtrEvent() const { Show("gm_renderTexture"); }
    void skin_commonTogClickEvent() { ChooseTab(SkinQualityEnum::Common); }
    void skin_rareTogClickEvent() { ChooseTab(SkinQualityEnum::Rare); }
    void skin_epicTogClickEvent() { ChooseTab(SkinQualityEnum::Epic); }
    void skin_getGemBtnClickEvent();
    void skin_coinaddBtnClickEvent() const { OpenUI(UINameEnum::CoinGiftUI); }
    void skin_closeBtnClickEvent() const { Close(); }

    RAVLO_HANDLERS(GamePage, SkinContextCompleteCtrEvent, skin_commonTogClickEvent, skin_rareTogClickEvent,
                   skin_epicTogClickEvent, skin_getGemBtnClickEvent, skin_coinaddBtnClickEvent,
                   skin_closeBtnClickEvent);

private:
    static constexpr Purse Counters{"skin_coin", "skin_gem"};

    void InitContext() const;
    void HideContext() const { SendEventToSceneManager(UIEventEnum::HideSkinContext); }
    void ChooseTab(int tab);
    void FillGrid() const;
    void UpdateUI() const;
    // Called by the list for a cell, with the row that it is to show.
    void ShopListRander(const ElementsOf& cell, int index, const SnackSkinData& skin);

    void ChooseSkin(const SnackSkinData& skin);
    void Wear(const SnackSkinData& skin) const;
    void GetBuySkin(const SnackSkinData& skin) const;
    void VideoSkin(const SnackSkinData& skin);

    // Also the index into the table of tabs, so its values must match that table's order.
    int SelectedTabType = SkinQualityEnum::Common;
};

}  // namespace ravlo
