/*
 * Paints a tree of elements depth first: widgets prepare the painter, then paint, then the active
 * children follow in order.
 */
#include "engine/ui/widget.h"

#include "engine/ui/paint/painter.h"

namespace engine {

void PaintTree(const Object& element, Painter& painter) {
    ForEachRunning<Widget>(element, [&](const Widget& widget) {
        if (!painter.IsInvisible()) widget.Prepare(painter);
    });
    // Tested again because a Prepare may have made the painter invisible, which skips the children
    // too.
    if (painter.IsInvisible()) return;
    ForEachRunning<Widget>(element, [&](const Widget& widget) { widget.Paint(painter); });
    for (const Object* child : element.Children()) {
        if (!child->IsActive()) continue;
        const Painter::Scope scope(painter);
        painter.Enter(PlaneInParent(*child));
        PaintTree(*child, painter);
    }
}

}  // namespace engine
