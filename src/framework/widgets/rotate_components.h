// Areas that report presses and drags, in screen pixels.
#pragma once

#include "framework/widgets/button_component.h"

namespace ravlo {

class TouchArea : public engine::Component, public engine::PointerListener {
public:
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    bool TakesDrags() const override { return true; }

    PointerAction touchDownHandle;
    PointerAction touchUpHandle;
    std::function<void(engine::Vec2, const engine::PointerEvent&)> touchMoveHandle;

protected:
    void ReportMove(const engine::PointerEvent& event) const;

    // Where movement is measured from.
    engine::Vec2 origin{0};
};

// Reports the movement since the last report, and pinches.
class RotateComponent final : public TouchArea {
public:
    void OnDrag(const engine::PointerEvent& event) override;
    void OnUpdate() override;

    // Positive when the fingers close.
    std::function<void(float)> zoomEventHandle;

private:
    bool IsUnder(const engine::Touch& touch) const;

    engine::Vec2 preTouchPos1{0};
    engine::Vec2 preTouchPos2{0};
};

// Reports the movement since the press.
class RockerRotateComponent final : public TouchArea {
public:
    void OnDrag(const engine::PointerEvent& event) override { ReportMove(event); }
};

}  // namespace ravlo
