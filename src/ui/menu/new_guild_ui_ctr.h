// A short guide to the game, whose play button gives way to the classic match's HUD.
#pragma once

#include "framework/pages/game_ui_ctr.h"
#include "ui/common/game_page.h"
#include "ui/common/pulse.h"

namespace ravlo {

class NewGuildUICtr final : public GamePage {
public:
    void InitView() override {
        GamePage::InitView();
        Pulse(Element("main_playBtn"));
    }

    void main_playBtnClickEvent() { GameUICtr::Instance().OpenAndCloseOtherUI(UINameEnum::Gaming); }

    RAVLO_HANDLERS(GamePage, main_playBtnClickEvent);
};

}  // namespace ravlo
