/*
 * Boils scrolling down to one number, the distance along the axis, which is read from the
 * content's position and not stored. Dragging moves the content at once, while the wheel only adds
 * to wheelLeft. The late update then either measures the speed of the drag or lets Coast use up
 * wheel travel, spring back or glide on. A move goes through MoveTo, which reports it, and the
 * late update also reports content that something else has moved.
 */
#include "engine/ui/scroll_view.h"

#include "engine/core/settings.h"
#include "engine/ui/paint/painter.h"

namespace engine {
namespace {

// Shares for one frame.
constexpr float SpeedKept = 0.96f;
constexpr float SpeedKeptPastEnd = 0.55f;
constexpr float SpringBack = 0.18f;
constexpr float SpeedSmoothing = 0.4f;
constexpr float WheelGlide = 0.3f;

// In canvas units.
constexpr float Negligible = 0.1f;
constexpr float WheelNotch = 120;
constexpr float LongestPull = 220;

}  // namespace

void ScrollView::Configure(Settings& settings) {
    settings.Read("axis", orientation, {{"x", Orientation::Horizontal}, {"y", Orientation::Vertical}});
}

void ScrollView::Prepare(Painter& painter) const { painter.KeepInside(GetRect().LocalArea()); }

float ScrollView::Distance() const {
    const Rect& content = Content();
    const Vec2 topLeft = Vec2(content.Self().LocalPosition()) + content.LocalArea().At({0, 1});
    const Vec2 shift = topLeft - GetRect().LocalArea().At({0, 1});
    return IsVertical() ? shift.y : -shift.x;
}

float ScrollView::MaxDistance() const {
    const Vec2 hidden = Content().Size() - GetRect().Size();
    return std::max(IsVertical() ? hidden.y : hidden.x, 0.0f);
}

void ScrollView::ScrollTo(float distance) {
    speed = wheelLeft = 0;
    MoveTo(distance);
}

Vec2 ScrollView::NormalizedPosition() const {
    const float share = MaxDistance() > 0 ? Distance() / MaxDistance() : 0;
    // With 400 to scroll and 100 scrolled, the vertical result is 0.75, as 1 is the top. With
    // nothing to scroll the share is 0.
    return IsVertical() ? Vec2(0, 1 - share) : Vec2(share, 0);
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    ScrollTo((IsVertical() ? 1 - position.y : position.x) * MaxDistance());
}

void ScrollView::MoveTo(float distance) {
    Rect& content = Content();
    // The content goes up, or to the left, as the distance grows.
    const Vec2 onwards = IsVertical() ? Vec2(0, 1) : Vec2(-1, 0);
    content.SetAnchoredPosition(content.AnchoredPosition() + onwards * (distance - Distance()));
    ReportMove();
}

void ScrollView::ReportMove() {
    if (Distance() == distanceReported) return;
    // Stored before the handlers run, so a nested report at the same distance returns at once.
    distanceReported = Distance();
    OnScrolled();
    scrolled();
}

void ScrollView::OnLateUpdate() {
    if (drag) {
        speed = glm::mix(speed, Distance() - distanceLastFrame, SpeedSmoothing);
    } else {
        Coast();
    }
    // Also kept up to date while coasting, so that the first frame of a drag measures one frame's
    // travel.
    distanceLastFrame = Distance();
    ReportMove();
}

void ScrollView::Coast() {
    const float distance = Distance();
    const float overshoot = Overshoot(distance);
    if (std::abs(wheelLeft) > Negligible) {
        const float step = wheelLeft * WheelGlide;
        wheelLeft -= step;
        // Stops dead at the end, as wheel travel is not allowed to overshoot. A single notch moves
        // 36 in the first frame, then 25.2.
        MoveTo(distance + step - Overshoot(distance + step));
    } else if (std::abs(overshoot) > Negligible) {
        speed *= SpeedKeptPastEnd;
        MoveTo(distance + speed - overshoot * SpringBack);
    } else if (std::abs(speed) > Negligible) {
        speed *= SpeedKept;
        MoveTo(distance + speed);
    } else if (overshoot != 0) {
        // Removes the last sliver, which the spring is too weak to bother with.
        ScrollTo(distance - overshoot);
    }
}

void ScrollView::OnGrab(const PointerEvent&) { speed = wheelLeft = 0; }

// A second finger takes over from the first.
void ScrollView::OnDragBegin(const PointerEvent& event) {
    if (!event.IsPrimary()) return;
    const float overshoot = Overshoot(Distance());
    // The inverse of the damping in OnDrag, so content caught while springing back does not jump:
    // 110 past the end is a pull of 220, which OnDrag shows as 110 again. The lower bound keeps
    // the divisor above 0.
    const float pull = overshoot / std::max(1 - std::abs(overshoot) / LongestPull, Negligible);
    drag = {event.pointer, Distance() - overshoot + pull};
}

// The further it is pulled past an end, the less it gives.
void ScrollView::OnDrag(const PointerEvent& event) {
    if (!Follows(event)) return;
    const Vec2 moved = GetRect().ScreenToLocal(event.position) - GetRect().ScreenToLocal(event.position - event.delta);
    drag->pulledTo += IsVertical() ? moved.y : -moved.x;
    const float pull = Overshoot(drag->pulledTo);
    MoveTo(drag->pulledTo - pull + pull / (1 + std::abs(pull) / LongestPull));
}

void ScrollView::OnDragEnd(const PointerEvent& event) {
    if (Follows(event)) drag.reset();
}

void ScrollView::OnWheel(Vec2 notches) {
    speed = 0;
    // A horizontal view obeys both directions of the wheel, a vertical one only y.
    wheelLeft += ((IsVertical() ? 0 : notches.x) - notches.y) * WheelNotch;
}

}  // namespace engine
