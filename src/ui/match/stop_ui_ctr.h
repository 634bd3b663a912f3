// The pause page. The match stands still for as long as it is open.
#pragma once

#include "ui/match/switch_page.h"

namespace ravlo {

class StopUICtr final : public SwitchPage {
public:
    void OnOpend(const ParamList& param) override {
        SwitchPage::OnOpend(param);
        SendEventToSceneManager(UIEventEnum::GameStop);
        AdHook("StopUIOpen");
    }

    void OnClose(const ParamList& param) override {
        SwitchPage::OnClose(param);
        SendEventToSceneManager(UIEventEnum::GameRecovery);
        AdHook("StopUIClose");
    }

    void settings_backBtnClickEvent() { BackToMenu(); }

    RAVLO_HANDLERS(SwitchPage, settings_backBtnClickEvent);
};

}  // namespace ravlo
