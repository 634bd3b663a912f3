// Two switches with more than two positions.
#pragma once

#include "engine/ui/pointer.h"
#include "framework/pages/ui_page.h"

namespace ravlo {

using SwitchAction = std::function<void(int)>;

// A vertical switch, set by a click on a position or stepped by a swipe. Its marker is the child "icon".
class GearComponent final : public UICommonBase, public engine::PointerListener {
public:
    using UICommonBase::Init;
    void Init(int switchCount, SwitchAction switchHandler);

    void ChangeGear(engine::Vec2 movement);
    void BackGear() { Shift(switchCurrIndex - 1); }
    void NextGear() { Shift(switchCurrIndex + 1); }
    int SwitchCurrIndex() const { return switchCurrIndex; }

    void OnClick(const engine::PointerEvent& event) override;
    void OnPointerDown(const engine::PointerEvent& event) override { firstPos = event.position; }
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerLeave(const engine::PointerEvent& event) override { OnPointerUp(event); }

private:
    // How far below its top edge the pointer is.
    float GearHeight(const engine::PointerEvent& event) const;
    void Shift(int index);

    engine::Handle<engine::Rect> icon;
    SwitchAction switchHandler;
    int switchCount = 1;
    int switchCurrIndex = 0;
    float switchHeight = 0;
    bool isInit = false;
    // While it is pressed.
    std::optional<engine::Vec2> firstPos;
};

// A value, shown in the child "value", that the buttons "left" and "right" step through.
class SettingSwitchComponent final : public engine::Component {
public:
    void Init(std::vector<std::string> valueText, SwitchAction switchHandler, int state);
    // Tells the handler even if the state stays the same.
    void UpdateUI(int state);
    void LeftBtnEvent();
    void RightBtnEvent();

    int State = 0;
    std::vector<std::string> ValueText{"开", "关"};
    SwitchAction SwitchHandler;
};

}  // namespace ravlo
