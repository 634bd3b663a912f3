/*
 * Tints the element's painting with white at its opacity; settings pass through SetOpacity and are
 * clamped.
 */
#include "engine/ui/fade.h"

#include "engine/core/settings.h"
#include "engine/ui/paint/painter.h"

namespace engine {

void Fade::Configure(Settings& settings) {
    SetOpacity(settings.Get("opacity", opacity));
    settings.Read("solid", solid);
}

void Fade::Prepare(Painter& painter) const { painter.Tint(White.WithAlpha(opacity)); }

}  // namespace engine
