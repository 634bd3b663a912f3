// Takes the presses, drags and wheel turns of the mouse and of each finger to the elements of the canvas.
// An event starts at the topmost solid element under the pointer and rises to the nearest object that has a listener.
#pragma once

#include "engine/platform/input.h"

namespace engine {

class Object;

// Positions are screen points.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
    Vec2 delta{0};  // since the last event of this press
    int pointer = MousePointer;
    PointerButton button = PointerButton::Primary;

    // A finger, or the first button of the mouse.
    bool IsPrimary() const { return button == PointerButton::Primary; }
};

// A component that also derives from this hears the pointers, and makes its object's rectangle solid.
class PointerListener {
public:
    virtual ~PointerListener() = default;

    virtual void OnPointerDown(const PointerEvent&) {}
    // The press has ended, wherever and however.
    virtual void OnPointerUp(const PointerEvent&) {}
    // The pointer has slid off the element while it is pressed.
    virtual void OnPointerLeave(const PointerEvent&) {}
    // It was released on the element on which it was pressed. Follows OnPointerUp.
    virtual void OnClick(const PointerEvent&) {}

    // Drags rise further, to the nearest listener that takes them. One that begins on another listener below has to
    // travel a little first, and then ends that listener's press without a click.
    virtual bool TakesDrags() const { return false; }
    // A press that may become a drag.
    virtual void OnGrab(const PointerEvent&) {}
    virtual void OnDragBegin(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnDragEnd(const PointerEvent&) {}

    // Goes to the listener that would take a drag.
    virtual void OnWheel(Vec2 /*notches*/) {}
};

namespace Pointers {

// Begins to route the input's events. A canvas sees to this.
void Start();

// The topmost solid element at a screen point, or null.
Object* HitTest(Vec2 screenPoint);

// Whether a press at the centre of the element would land on it, on something within it, or on the same listener:
// false if it is hidden, off the screen, masked away or covered.
bool Reaches(const Object& element);

}  // namespace Pointers
}  // namespace engine
