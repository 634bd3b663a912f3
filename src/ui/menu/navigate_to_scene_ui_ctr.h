// A reward, once, for entering the game from the host's side bar; until then, the way to that side bar.
#pragma once

#include "ui/common/game_page.h"

namespace ravlo {

class NavigateToSceneUICtr final : public GamePage {
public:
    void OnOpend(const ParamList& param) override;
    void OnClose(const ParamList& param) override;

    void nav_getClickEvent();
    void nav_closeBtnClickEvent() { Close(); }

    RAVLO_HANDLERS(GamePage, nav_getClickEvent, nav_closeBtnClickEvent);

private:
    void SidebarOnShow() { UpdateUI(); }
    void UpdateUI();
};

}  // namespace ravlo
