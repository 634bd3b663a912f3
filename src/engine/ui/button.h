// An element that can be clicked. While it is held it sinks and darkens, with all that is on it.
#pragma once

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

class Button final : public Widget, public PointerListener {
public:
    Signal<> clicked;

    bool IsPressed() const { return isPressed; }

    void Configure(Settings& settings) override;
    void OnDisable() override { isPressed = false; }
    void OnCreate() override;
    void Prepare(Painter& painter) const override;

    void OnPointerDown(const PointerEvent& event) override { isPressed = isPressed || event.IsPrimary(); }
    void OnPointerUp(const PointerEvent&) override { isPressed = false; }
    void OnPointerLeave(const PointerEvent&) override { isPressed = false; }
    void OnClick(const PointerEvent& event) override;

private:
    float sink = 6;
    float darkening = 0.14f;
    bool isPressed = false;
};

}  // namespace engine
