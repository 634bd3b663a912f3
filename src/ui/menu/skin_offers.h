// The pages that hand out skins outside the shop.
#pragma once

#include "framework/saves/shop_info_mode.h"
#include "ui/common/game_page.h"

namespace ravlo {

// A newcomer's skin, for one video. Parameter, optional: an Action to run once the player has closed the page.
class NewGitfUICtr final : public GamePage {
public:
    void OnOpend(const ParamList& param) override;

    void ng_videoGetBtnClickEvent();
    void ng_closeBtnClickEvent();

    RAVLO_HANDLERS(GamePage, ng_videoGetBtnClickEvent, ng_closeBtnClickEvent);

private:
    void UpdateUI() const;

    Action CallBack;
};

// Pops a skin up in front of a turning light.
class SkinShowcase : public GamePage {
public:
    void OnOpend(const ParamList& param) override;

protected:
    void ShowSkin(int id) const;
};

// The next skin that playing has unlocked: a video wins it, and a refusal puts it on sale for gems.
class NewSkinUICtr final : public SkinShowcase {
public:
    void OnOpend(const ParamList& param) override;

    void ns_videoGetBtnClickEvent();
    void ns_cancelBtnClickEvent();

    RAVLO_HANDLERS(SkinShowcase, ns_videoGetBtnClickEvent, ns_cancelBtnClickEvent);

private:
    int UnLockSkinId = ShopInfoMode::NoSkin;
};

// Shows a skin just won. Parameter: its id.
class GetSkinUICtr final : public SkinShowcase {
public:
    void OnOpend(const ParamList& param) override;

    void ns_cancelBtnClickEvent() { Close(); }

    RAVLO_HANDLERS(SkinShowcase, ns_cancelBtnClickEvent);
};

}  // namespace ravlo
