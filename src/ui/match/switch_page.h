// The base of the pause and settings pages: the sound and vibration switches, saved at every change.
#pragma once

#include "engine/core/color.h"
#include "framework/saves/settings_model.h"
#include "ui/common/game_page.h"

namespace engine {
// Named only by reference below, so a declaration is enough.
class Image;
}

namespace ravlo {

// A derived page that overrides OnOpend must call this one before using PlayerName or saving,
// since it loads all the values that Save writes.
class SwitchPage : public GamePage {
public:
    void Configure(engine::Settings& settings) override;
    void OnOpend(const ParamList& param) override;

    // Sets the state and the look but does not save; the click handlers do that. Pass false for
    // needTween to place the switch without motion.
    void SwitchSound(bool isOn, bool needTween);
    void SwitchVibrate(bool isOn, bool needTween);

    void settings_soundSwitchClickEvent();
    void settings_vibrateSwitchClickEvent();
    void settings_closeBtnClickEvent() { Close(); }

    RAVLO_HANDLERS(GamePage, settings_soundSwitchClickEvent, settings_vibrateSwitchClickEvent,
                   settings_closeBtnClickEvent);

protected:
    // Always writes all three values, whichever one has changed.
    void Save() { settingsModel.SaveAll(PlayerName, IsSoundOn, IsVibrateOn); }

    // Saved along with the switches.
    std::string PlayerName;

private:
    // The names of a switch's elements.
    struct Switch {
        // Views of string literals, which live as long as the program, so nothing is copied or
        // owned.
        std::string_view track, handle, onText, offText;
    };

    static constexpr Switch Sound{"settings_soundSwitch", "settings_soundHandle", "settings_soundOnText",
                                  "settings_soundOffText"};
    static constexpr Switch Vibrate{"settings_vibrateSwitch", "settings_vibrateHandle", "settings_vibrateOnText",
                                    "settings_vibrateOffText"};

    // The handle's travel from its off position at 0: a track 100 wide with a handle of 40 gives
    // 60.
    float SwitchOnPosX() const { return switchWidth - handleWidth; }
    void ShowSwitch(const Switch& names, bool isOn, bool needTween) const;
    static void ChangePosX(engine::Rect& handle, float x, bool needTween);
    static void ChangeColor(engine::Image& track, engine::Color color, bool needTween);

    // Both come from Configure. While they are 0, the on and off positions coincide.
    float switchWidth = 0;
    float handleWidth = 0;
    engine::Color switchOnColor;
    engine::Color switchOffColor;
    SettingsModel settingsModel;
    // What the page shows now and Save will write; the false is replaced by the saved state at
    // opening.
    bool IsSoundOn = false;
    bool IsVibrateOn = false;
};

}  // namespace ravlo
