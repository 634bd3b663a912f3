/*
 * Turns pointer events into movement reports and two-finger pinches into zoom steps. A press sets
 * the origin from which ReportMove measures, and a drag may then shift it.
 */
#include "framework/widgets/rotate_components.h"

namespace ravlo {
namespace {

using engine::PointerEvent;
using engine::Vec2;

// Fingers that go from 300 to 200 pixels apart give 90000 - 40000 = 50000, a zoom of 1.
constexpr float SquarePixelsPerZoom = 50000;

float SquaredDistance(Vec2 a, Vec2 b) { return glm::dot(a - b, a - b); }

}  // namespace

void TouchArea::OnPointerDown(const PointerEvent& event) {
    origin = event.position;
    if (touchDownHandle) touchDownHandle(event);
}

void TouchArea::OnPointerUp(const PointerEvent& event) {
    origin = Vec2(0);
    if (touchUpHandle) touchUpHandle(event);
}

void TouchArea::ReportMove(const PointerEvent& event) const {
    if (touchMoveHandle) touchMoveHandle(event.position - origin, event);
}

void RotateComponent::OnDrag(const PointerEvent& event) {
    ReportMove(event);
    // Moved only after the report, which would otherwise always be zero.
    origin = event.position;
}

void RotateComponent::OnUpdate() {
    const auto& touches = engine::Input::Touches();
    if (touches.size() < 2) return;
    const engine::Touch first = touches[0];
    const engine::Touch second = touches[1];
    // A frame in which either finger lands only stores the pair, so a new pinch is not measured
    // against the last one.
    if (!first.beganThisFrame && !second.beganThisFrame) {
        if (!first.movedThisFrame || !second.movedThisFrame || !IsUnder(first) || !IsUnder(second)) return;
        const float closing =
            SquaredDistance(preTouchPos1, preTouchPos2) - SquaredDistance(first.position, second.position);
        if (zoomEventHandle) zoomEventHandle(closing / SquarePixelsPerZoom);
    }
    preTouchPos1 = first.position;
    preTouchPos2 = second.position;
}

bool RotateComponent::IsUnder(const engine::Touch& touch) const {
    return engine::Pointers::HitTest(touch.position) == &Self();
}

}  // namespace ravlo
