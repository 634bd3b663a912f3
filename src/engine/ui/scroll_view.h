// A window on its child "content", which can be dragged, flung and turned with the wheel along one axis, and springs
// back when pulled past an end. It moves in real time, so it works while the game is paused.
#pragma once

#include <optional>

#include "engine/core/signal.h"
#include "engine/ui/pointer.h"
#include "engine/ui/widget.h"

namespace engine {

class ScrollView : public Widget, public PointerListener {
public:
    enum class Orientation { Horizontal, Vertical };

    Signal<> scrolled;

    Rect& Content() const { return Self().Child("content").GetOrAdd<Rect>(); }

    void SetOrientation(Orientation value) { orientation = value; }

    // How far it is scrolled from the top or the left, and how far it can be.
    float Distance() const;
    float MaxDistance() const;
    void ScrollTo(float distance);

    // (0, 0) shows the content's bottom left corner and (1, 1) its top right; only the part along its axis counts.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    bool IsDragged() const { return drag.has_value(); }

    void Configure(Settings& settings) override;
    void OnLateUpdate() override;
    void Prepare(Painter& painter) const override;
    bool Admits(Vec2 point) const override { return GetRect().LocalArea().Contains(point); }

    bool TakesDrags() const override { return true; }
    void OnGrab(const PointerEvent& event) override;
    void OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    void OnWheel(Vec2 notches) override;

protected:
    // The content has moved, for whatever reason.
    virtual void OnScrolled() {}

private:
    struct Drag {
        int pointer = 0;
        float pulledTo = 0;  // where the content would be if its ends did not hold it back
    };

    bool IsVertical() const { return orientation == Orientation::Vertical; }
    bool Follows(const PointerEvent& event) const {
        return drag && event.IsPrimary() && drag->pointer == event.pointer;
    }
    float Overshoot(float distance) const { return distance - glm::clamp(distance, 0.0f, MaxDistance()); }
    void MoveTo(float distance);
    void Coast();
    void ReportMove();

    Orientation orientation = Orientation::Vertical;
    std::optional<Drag> drag;
    float speed = 0;  // a frame
    float wheelLeft = 0;
    float distanceLastFrame = 0;
    float distanceReported = 0;
};

}  // namespace engine
