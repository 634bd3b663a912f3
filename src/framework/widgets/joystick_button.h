// The on-screen stick. It jumps to wherever its rectangle is pressed, and its handle follows the finger.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"
#include "framework/widgets/steering_pad.h"

namespace ravlo {

class JoystickButton final : public SteeringPad, public engine::PointerListener {
public:
    enum class Status { Down, Up, Drag, Reset };

    // `position` is in its own coordinates.
    void UpdateAxis(Status status, engine::Vec2 position);
    Status CurrentState() const { return currentState; }

    // Both raise onClick, the first only while it is active.
    void Press();
    void OnClick() { onClick(); }

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnClick(const engine::PointerEvent& event) override;
    bool TakesDrags() const override { return true; }
    void OnDrag(const engine::PointerEvent& event) override { UpdateAxis(Status::Drag, LocalPoint(event)); }

    engine::Signal<> onClick;
    // With the point in its own coordinates.
    engine::Signal<engine::Vec2> onDown;
    engine::Signal<engine::Vec2> onUp;
    // With the handle's offset over the radius: at most 1 long, and with no dead zone.
    engine::Signal<engine::Vec2> onAxis;

private:
    void Reset() override { UpdateAxis(Status::Reset, engine::Vec2(0)); }
    engine::Vec2 LocalPoint(const engine::PointerEvent& event) const { return GetRect().ScreenToLocal(event.position); }

    Status currentState = Status::Reset;
};

}  // namespace ravlo
