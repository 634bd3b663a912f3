/*
 * Has the painter keep the subtree inside the element's rectangle; a true "round" setting replaces
 * any radius with the largest float.
 */
#include "engine/ui/mask.h"

#include <limits>

#include "engine/core/settings.h"
#include "engine/ui/paint/painter.h"

namespace engine {

void Mask::Configure(Settings& settings) {
    settings.Read("radius", cornerRadius);
    if (settings.Get("round", false)) cornerRadius = std::numeric_limits<float>::max();
}

void Mask::Prepare(Painter& painter) const { painter.KeepInside(GetRect().LocalArea(), cornerRadius); }

}  // namespace engine
