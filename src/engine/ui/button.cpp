#include "engine/ui/button.h"

#include "engine/core/settings.h"
#include "engine/ui/paint/painter.h"

namespace engine {

void Button::Configure(Settings& settings) {
    settings.Read("sink", sink);
    settings.Read("darken", darkening);
}

// It may be a copy of a button that was being held.
void Button::OnCreate() {
    Widget::OnCreate();
    isPressed = false;
}

// The top edge goes down and the bottom edge stays, as a key's does.
void Button::Prepare(Painter& painter) const {
    const Area area = GetRect().LocalArea();
    if (!isPressed || area.Size().y <= sink) return;
    const float squash = 1 - sink / area.Size().y;
    painter.Enter(PlaneMap::Upright({0, area.min.y * (1 - squash)}, {1, squash}));
    painter.Tint({1 - darkening, 1 - darkening, 1 - darkening, 1});
}

void Button::OnClick(const PointerEvent& event) {
    if (event.IsPrimary()) clicked();
}

}  // namespace engine
