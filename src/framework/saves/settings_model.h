// The player's name and the sound and vibration switches.
#pragma once

#include "framework/saves/mode_base.h"

namespace ravlo {

class SettingsModel final : public ModeBase {
public:
    static constexpr TextKey Key_PlayerName{"player_name", "Player"};
    // Both switches are on until the player saves something else.
    static constexpr IntKey Key_SoundStatus{"sound_status", 1};
    static constexpr IntKey Key_VibrateStatus{"vibrate_status", 1};

    std::string_view GetModeName() const override { return "SettingsModel"; }

    std::string PlayerName() const { return GetItem(Key_PlayerName); }
    // Only 1 means on; the key's range would let a damaged save hold 2, which reads as off.
    bool SoundStatus() const { return GetItem(Key_SoundStatus) == 1; }
    bool VibrateStatus() const { return GetItem(Key_VibrateStatus) == 1; }

    // Writes all three values, so a caller who changes one must pass the current state of the
    // others.
    void SaveAll(std::string_view playerName, bool soundStatus, bool vibrateStatus) {
        SetItem(Key_PlayerName, playerName);
        SetItem(Key_SoundStatus, soundStatus ? 1 : 0);
        SetItem(Key_VibrateStatus, vibrateStatus ? 1 : 0);
    }
};

}  // namespace ravlo
