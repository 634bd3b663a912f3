#include "framework/widgets/joystick_button.h"

namespace ravlo {

using engine::PointerEvent;
using engine::Vec2;

void JoystickButton::UpdateAxis(Status status, Vec2 position) {
    currentState = status;
    if (status == Status::Up || status == Status::Reset) return Rest();
    if (status == Status::Down) MoveDisc(position);

    Vec2 offset = position - centerPosition;
    if (glm::length(offset) > radius) offset = engine::Normalized(offset) * radius;
    Deflect(offset);
    if (status == Status::Drag) onAxis(offset / radius);
}

void JoystickButton::Press() {
    if (IsRunning()) OnClick();
}

void JoystickButton::OnPointerDown(const PointerEvent& event) {
    if (!event.IsPrimary()) return;
    UpdateAxis(Status::Down, LocalPoint(event));
    onDown(LocalPoint(event));
}

void JoystickButton::OnPointerUp(const PointerEvent& event) {
    if (!event.IsPrimary()) return;
    UpdateAxis(Status::Up, LocalPoint(event));
    onUp(LocalPoint(event));
}

void JoystickButton::OnClick(const PointerEvent& event) {
    if (event.IsPrimary()) Press();
}

}  // namespace ravlo
