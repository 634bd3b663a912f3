/*
 * Paints the render target over the area that covers the rectangle, clipped to it and with the
 * graphic's colour, or nothing without a target.
 */
#include "engine/ui/target_image.h"

#include "engine/render/render_target.h"
#include "engine/ui/paint/painter.h"

namespace engine {

void TargetImage::Paint(Painter& painter) const {
    if (!target) return;
    const Painter::Scope scope(painter);
    const Area area = GetRect().LocalArea();
    painter.KeepInside(area);
    painter.PaintTarget(*target, area.CoveredBy(target->Size()), GetColor());
}

}  // namespace engine
