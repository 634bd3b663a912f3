/*
 * Loads the saved settings at opening and shows them at once, without motion. A click inverts the
 * state, animates the switch and saves. Both ways run through SwitchSound or SwitchVibrate, which
 * store the state and let ShowSwitch bring texts, handle and track into line with it.
 */
#include "ui/match/switch_page.h"

#include "engine/core/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_tweens.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr float SlideSeconds = 0.2f;
constexpr float TintSeconds = 0.5f;

}  // namespace

void SwitchPage::Configure(Settings& settings) {
    settings.Read("switchWidth", switchWidth);
    settings.Read("handleWidth", handleWidth);
    settings.Read("switchOnColor", switchOnColor);
    settings.Read("switchOffColor", switchOffColor);
}

void SwitchPage::OnOpend(const ParamList& param) {
    GamePage::OnOpend(param);
    // Save writes name and switches together, so the name has to be loaded even on a page that
    // does not show it; otherwise a click on a switch would save an empty one.
    PlayerName = settingsModel.PlayerName();
    SwitchSound(settingsModel.SoundStatus(), false);
    SwitchVibrate(settingsModel.VibrateStatus(), false);
}

void SwitchPage::SwitchSound(bool isOn, bool needTween) {
    IsSoundOn = isOn;
    ShowSwitch(Sound, isOn, needTween);
}

void SwitchPage::SwitchVibrate(bool isOn, bool needTween) {
    IsVibrateOn = isOn;
    ShowSwitch(Vibrate, isOn, needTween);
}

void SwitchPage::settings_soundSwitchClickEvent() {
    // Updates IsSoundOn before Save reads it; the other way round the old state would be stored.
    SwitchSound(!IsSoundOn, true);
    Save();
}

void SwitchPage::settings_vibrateSwitchClickEvent() {
    SwitchVibrate(!IsVibrateOn, true);
    Save();
}

void SwitchPage::ShowSwitch(const Switch& names, bool isOn, bool needTween) const {
    Show(names.onText, isOn);
    Show(names.offText, !isOn);
    // The handle rests at x 0 when off and at SwitchOnPosX() when on.
    ChangePosX(Element<Rect>(names.handle), isOn ? SwitchOnPosX() : 0, needTween);
    ChangeColor(Element<Image>(names.track), isOn ? switchOnColor : switchOffColor, needTween);
}

void SwitchPage::ChangePosX(Rect& handle, float x, bool needTween) {
    const Vec2 goal{x, handle.AnchoredPosition().y};
    // Ends a slide still under way, or after two quick clicks two tweens would pull the handle to
    // opposite ends. This also matters without a tween, as an old one would move the handle off
    // again.
    Tween::KillAllOf(handle);
    if (!needTween) return handle.SetAnchoredPosition(goal);
    TweenAnchoredPosition(handle, goal, SlideSeconds);
}

void SwitchPage::ChangeColor(Image& track, Color color, bool needTween) {
    // Same reason as for the handle; the tint runs longer, 0.5 against 0.2 seconds, so it is more
    // often interrupted.
    Tween::KillAllOf(track);
    if (!needTween) return track.SetColor(color);
    TweenColor(track, color, TintSeconds);
}

}  // namespace ravlo
