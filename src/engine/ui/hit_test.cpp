/*
 * Finds the element under a screen point by walking the canvases from the top one down and each
 * tree from its last child to its first, carrying the point into each element's own plane. From
 * that element the receivers climb through the parents to one that listens.
 */
#include "engine/ui/hit_test.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace engine {
namespace {

template <class T, class Test>
bool AnyRunning(const Object& object, Test test) {
    bool found = false;
    ForEachRunning<T>(object, [&](const T& each) { found = found || test(each); });
    return found;
}

bool Listens(const Object& object) {
    return AnyRunning<PointerListener>(object, [](const PointerListener&) { return true; });
}

bool IsSolid(const Object& element) {
    // A running listener makes an element solid even if none of its widgets is.
    return Listens(element) || AnyRunning<Widget>(element, [](const Widget& widget) { return widget.IsSolid(); });
}

// `point` is in the element's own coordinates.
Object* Search(Object& element, Vec2 point, const Object* alsoSolid) {
    // One refusing widget shuts out the whole subtree, so this comes before the children.
    if (AnyRunning<Widget>(element, [point](const Widget& widget) { return !widget.Admits(point); })) return nullptr;
    // Children go before the element itself, and are tried even when the point is outside its
    // rectangle, since they may reach beyond it.
    for (int i = element.ChildCount() - 1; i >= 0; --i) {
        Object& child = element.Child(i);
        const PlaneMap plane = PlaneInParent(child);
        // A collapsed plane's inverse sends every point to the origin, which could falsely hit the
        // child.
        if (!child.IsActive() || child.IsDoomed() || plane.IsCollapsed()) continue;
        if (Object* hit = Search(child, plane.Inverse()(point), alsoSolid)) return hit;
    }
    const Rect* rect = element.Get<Rect>();
    const bool isOver = rect && rect->LocalArea().Contains(point);
    return isOver && (&element == alsoSolid || IsSolid(element)) ? &element : nullptr;
}

}  // namespace

Object* ElementAt(Vec2 screenPoint, const Object* alsoSolid) {
    // The bars beside a pillarboxed picture are no part of it, whatever is parked there.
    if (!Area{.max = Screen::Size()}.Contains(screenPoint)) return nullptr;
    const auto canvases = Canvas::All();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const Vec2 point = (*canvas)->PlaneOnScreen().Inverse()(screenPoint);
        if (Object* hit = Search((*canvas)->Self(), point, alsoSolid)) return hit;
    }
    return nullptr;
}

Object* PressReceiver(Object* element) {
    while (element && !Listens(*element)) element = element->Parent();
    return element;
}

Object* DragReceiver(Object* element) {
    // Listeners that take no drags are passed over, so press and drag may go to different objects.
    const auto takesDrags = [](const PointerListener& listener) { return listener.TakesDrags(); };
    while (element && !AnyRunning<PointerListener>(*element, takesDrags)) element = element->Parent();
    return element;
}

}  // namespace engine
