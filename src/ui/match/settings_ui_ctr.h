// The menu's settings page: the switches, the player's name, the wipe and, in the expert mode, the expert switches.
#pragma once

#include "modes/expert_switches.h"
#include "ui/match/switch_page.h"

namespace engine {
// The header holds no more than a handle to it; the full type is included by the source file.
class TextField;
}

namespace ravlo {

// SwitchPage brings the saved settings and their switches, ExpertSwitches the values that the
// expert buttons change. InitView must have run before OnOpend, which writes into the name field.
class SettingsUICtr final : public SwitchPage, public ExpertSwitches {
public:
    void InitView() override;
    void OnOpend(const ParamList& param) override;
    void UpdateUI() const;

    void settings_saveBtnClickEvent();
    void setting_clearCacheBtnClickEvent();

    // The three toggles differ just in the value they pass to Flip; none of them calls Save.
    void setting_aiChasingPlayerBtnClickEvent() { Flip(EndlessAIChasingPlayer); }
    void setting_cutaiBtnClickEvent() { Flip(CutAI); }
    void setting_titleBtnClickEvent() { Flip(Title); }
    void setting_changeBgBtnClickEvent();
    void setting_addLevelBtnClickEvent();

    RAVLO_HANDLERS(SwitchPage, settings_saveBtnClickEvent, setting_clearCacheBtnClickEvent,
                   setting_aiChasingPlayerBtnClickEvent, setting_cutaiBtnClickEvent, setting_titleBtnClickEvent,
                   setting_changeBgBtnClickEvent, setting_addLevelBtnClickEvent);

private:
    // Inverts the value it is given by reference, then redraws the labels, so the order inside
    // matters.
    void Flip(bool& expertSwitch) const;

    // Found once in InitView and used at each opening.
    engine::Handle<engine::TextField> _nameInput;
};

}  // namespace ravlo
