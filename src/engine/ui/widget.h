// The base of the components that have a part in how an element of the canvas looks, takes presses or is laid out.
#pragma once

#include "engine/ui/rect.h"

namespace engine {

class Painter;

class Widget : public Component {
public:
    // The rectangle of its object, which is given one if it has none.
    Rect& GetRect() const { return Self().GetOrAdd<Rect>(); }

    // Tints, moves or masks the element and all below it.
    virtual void Prepare(Painter&) const {}
    // Shows it, beneath its children.
    virtual void Paint(Painter&) const {}

    // Whether its rectangle stops a press from reaching what lies behind.
    virtual bool IsSolid() const { return false; }
    // Whether a press at that local point may reach the element and those below it.
    virtual bool Admits(Vec2) const { return true; }

    virtual void OnResized() {}
    // A child has come, gone, been shown or hidden, or changed its size.
    virtual void OnChildChanged() {}

    void OnCreate() override { GetRect(); }
};

// Visits the running components of an object that are a T.
template <class T, class Visit>
void ForEachRunning(const Object& object, Visit&& visit) {
    const auto& components = object.Components();
    for (size_t i = 0; i < components.size(); ++i) {  // NOLINT(modernize-loop-convert): a visit may add components
        if (!components[i]->IsRunning()) continue;
        if (T* match = dynamic_cast<T*>(components[i].get())) visit(*match);
    }
}

// Paints the element and all that is active below it, in the painter's present plane.
void PaintTree(const Object& element, Painter& painter);

}  // namespace engine
