/*
 * Adds a name field and the expert switches to the sound and vibration page. Typing changes
 * PlayerName in memory; Save writes it. The expert buttons change their value first and then call
 * UpdateUI, which rewrites every label from the current values.
 */
#include "ui/match/settings_ui_ctr.h"

#include "engine/platform/prefs.h"
#include "engine/ui/text_field.h"
#include "framework/saves/player_info_mode.h"
#include "framework/tables/rows.h"

namespace ravlo {
namespace {

constexpr int ExpertLevels = 100'000;

std::string OnOrOff(bool isOn) { return isOn ? "开" : "关"; }

}  // namespace

void SettingsUICtr::InitView() {
    SwitchPage::InitView();
    _nameInput = Element<engine::TextField>("settings_nameInput");
    // Keeps PlayerName in step with the field, so a click on the sound or vibration switch, which
    // also saves, stores the name typed so far.
    _nameInput->changed.Subscribe(this, [this](const std::string& typed) { PlayerName = typed; });
    FadeInBox("setting_box");
}

void SettingsUICtr::OnOpend(const ParamList& param) {
    SwitchPage::OnOpend(param);
    // The base has just loaded the saved name, so this must follow its OnOpend.
    _nameInput->SetContent(PlayerName);
    UpdateUI();
}

void SettingsUICtr::UpdateUI() const {
    const std::string background = ChangeBgIndex == StageBackground ? "默认" : std::to_string(ChangeBgIndex);
    // Hides the whole expert box unless DaRen() holds; the labels are written regardless.
    Show("setting_DaRenBox", DaRen());
    SetText("setting_aiChasingPlayerBtn/label", "无尽追逐:" + OnOrOff(EndlessAIChasingPlayer));
    SetText("setting_changeBgBtn/label", "切换背景:" + background);
    SetText("setting_cutaiBtn/label", "削弱ai:" + OnOrOff(CutAI));
    SetText("setting_titleBtn/label", "顶部标题:" + OnOrOff(Title));
}

void SettingsUICtr::settings_saveBtnClickEvent() {
    Save();
    ShowTip("已保存更改");
}

// No key is given, so the wipe is not limited to this page's settings.
void SettingsUICtr::setting_clearCacheBtnClickEvent() { engine::Prefs::EraseAll(); }

void SettingsUICtr::setting_changeBgBtnClickEvent() {
    // Steps through the table's rows and wraps round: with five rows, 3 becomes 4, and 4 becomes
    // StageBackground again. The event goes out after the index has changed.
    if (++ChangeBgIndex >= std::ssize(BossStageData::GetAllData())) ChangeBgIndex = StageBackground;
    SendEventToSceneManager(UIEventEnum::ChangePlane);
    UpdateUI();
}

void SettingsUICtr::setting_addLevelBtnClickEvent() {
    // Added to the saved value, so each click raises it by the same amount again.
    PlayerInfoMode().AddItem(PlayerInfoMode::InitLevel, ExpertLevels);
    UpdateUI();
}

void SettingsUICtr::Flip(bool& expertSwitch) const {
    expertSwitch = !expertSwitch;
    UpdateUI();
}

}  // namespace ravlo
