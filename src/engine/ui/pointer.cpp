/*
 * Follows each press from going down to coming up and tells the listeners concerned. A Router
 * takes the input events and keeps one Press for each pointer and button that is held. A Press
 * looks up its two receivers once, when it begins, and later events go to those two even if the
 * pointer is over something else by then. Both are handles, so an element may be destroyed during
 * a press, and telling an empty handle does nothing.
 */
#include "engine/ui/pointer.h"

#include <algorithm>
#include <utility>

#include "engine/core/lasting.h"
#include "engine/platform/screen.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/widget.h"

namespace engine {
namespace {

// How far a pointer travels before a press on a button becomes a drag of what holds it, as a share of screen height.
constexpr float DragThreshold = 0.01f;

using Notice = void (PointerListener::*)(const PointerEvent&);

// The end of a press is told even to an element that has been hidden meanwhile, so that it does not stay pressed.
void Tell(Handle<Object> receiver, Notice notice, const PointerEvent& event) {
    const bool isEnd = notice == &PointerListener::OnPointerUp || notice == &PointerListener::OnDragEnd;
    // The receiver and the number of components are looked up anew in each round, since a listener
    // may destroy the object or change its components.
    for (size_t i = 0; receiver && i < receiver->Components().size(); ++i) {
        Component& component = *receiver->Components()[i];
        auto* listener = dynamic_cast<PointerListener*>(&component);
        const bool hears = component.IsRunning() || (isEnd && component.IsEnabled());
        if (listener && hears) Guarded(component, [&] { (listener->*notice)(event); });
    }
}

// One finger or mouse button, from going down to coming up.
class Press {
public:
    explicit Press(const PointerInput& input)
        : event{.position = input.position,
                .pressPosition = input.position,
                .pointer = input.pointer,
                .button = input.button} {
        Object* element = ElementAt(input.position);
        pressed = PressReceiver(element);
        dragged = DragReceiver(element);
        Tell(pressed, &PointerListener::OnPointerDown, event);
        Tell(dragged, &PointerListener::OnGrab, event);
    }

    int Pointer() const { return event.pointer; }
    bool IsOf(const PointerInput& input) const {
        return event.pointer == input.pointer && event.button == input.button;
    }

    void MoveTo(Vec2 position) {
        if (position == event.position) return;
        // The exchange returns the old position, so a move from 10 to 15 gives a delta of 5.
        event.delta = position - std::exchange(event.position, position);
        if (!isDragging && HasBecomeDrag()) BeginDrag();
        if (isDragging) Tell(dragged, &PointerListener::OnDrag, event);

        // Leaving is told once each time the pointer slides off. Coming back is not told, but it
        // lets a release there count as a click again.
        const bool wasOver = std::exchange(isOver, IsOverPressed());
        if (wasOver && !isOver) Tell(pressed, &PointerListener::OnPointerLeave, event);
    }

    // The last stretch is handled as a move first, as it may still turn the press into a drag and
    // so take the click away.
    void Release(Vec2 position) {
        MoveTo(position);
        End(IsOverPressed());
    }

    void Cancel() { End(false); }

private:
    // Compares receivers and not the elements hit, so moving from a button's face to its label
    // stays on the button. Without the first test, two nulls would count as a match.
    bool IsOverPressed() const { return pressed && PressReceiver(ElementAt(event.position)) == pressed.Get(); }

    // Where the same object takes both press and drag, the first movement is enough. Otherwise the
    // pointer has to travel more than a hundredth of the screen height, 10.8 pixels of 1080.
    bool HasBecomeDrag() const {
        const float travelled = glm::distance(event.position, event.pressPosition);
        return dragged && (dragged == pressed || travelled > DragThreshold * static_cast<float>(Screen::Height()));
    }

    void BeginDrag() {
        isDragging = true;
        // Emptying `pressed` here is what keeps End from telling a second OnPointerUp or a click.
        if (pressed != dragged) Tell(std::exchange(pressed, nullptr), &PointerListener::OnPointerUp, event);
        Tell(dragged, &PointerListener::OnDragBegin, event);
    }

    void End(bool clicks) {
        Tell(pressed, &PointerListener::OnPointerUp, event);
        if (clicks) Tell(pressed, &PointerListener::OnClick, event);
        if (isDragging) Tell(dragged, &PointerListener::OnDragEnd, event);
    }

    PointerEvent event;
    Handle<Object> pressed;
    Handle<Object> dragged;
    bool isOver = true;
    bool isDragging = false;
};

// Holds at most one Press for a pointer and button, because Route removes the old one before it
// adds another. The subscription captures `this`, so the object has to outlive it.
class Router {
public:
    Router() {
        Input::Events().Subscribe(Owner::Process(), [this](const InputEvent& event) {
            if (const auto* pointer = std::get_if<PointerInput>(&event)) Route(*pointer);
            if (const auto* wheel = std::get_if<WheelInput>(&event)) Route(*wheel);
        });
    }

private:
    void Route(const PointerInput& input) {
        using enum PointerInput::Phase;
        if (input.phase == Move) {
            // Matched by pointer alone, as one mouse may have several buttons down and they all
            // move with it.
            for (Press& press : presses) {
                if (press.Pointer() == input.pointer) press.MoveTo(input.position);
            }
            return;
        }
        const auto held = std::ranges::find_if(presses, [&](const Press& press) { return press.IsOf(input); });
        if (held != presses.end()) {
            // Only Up can end in a click. A second Down without an Up between them cancels the
            // press that was held, and then begins a new one below.
            input.phase == Up ? held->Release(input.position) : held->Cancel();
            presses.erase(held);
        }
        if (input.phase == Down) presses.emplace_back(input);
    }

    static void Route(const WheelInput& input) {
        // The wheel needs no press; the receiver is looked up afresh for each turn.
        const Object* receiver = DragReceiver(ElementAt(input.position));
        if (receiver) ForEachRunning<PointerListener>(*receiver, [&](auto& each) { each.OnWheel(input.notches); });
    }

    std::vector<Press> presses;
};

}  // namespace

void Pointers::Start() { Lasting<Router>(); }

Object* Pointers::HitTest(Vec2 screenPoint) { return ElementAt(screenPoint); }

bool Pointers::Reaches(const Object& element) {
    const Rect* rect = element.Get<Rect>();
    if (!rect) return false;
    Object* hit = ElementAt(rect->ScreenCenter(), &element);
    // No hit gives false and a hit inside the element gives true, so from here on `hit` is
    // something outside it.
    if (!hit || hit->IsWithin(element)) return hit != nullptr;
    // The icon of a button does not cover its face; but a list does not stand for the rows that it has cropped away.
    const Object* receiver = PressReceiver(hit);
    // The hit counts if a press on it goes to the same receiver as one on the element, unless that
    // receiver would take its drags too. An inactive element can share a receiver with what lies
    // at its centre, so that is tested as well.
    return receiver && receiver == PressReceiver(&rect->Self()) && receiver != DragReceiver(hit) && element.IsActive();
}

}  // namespace engine
