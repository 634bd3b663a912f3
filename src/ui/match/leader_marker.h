// The crown near the edge of the HUD whose arrow, the child "gm_NoOneArr", shows the way to a leader out of sight.
#pragma once

#include "engine/scene/object.h"
#include "engine/ui/geometry.h"

namespace ravlo {

class LeaderMarker final : public engine::Component {
public:
    // Both are in the page's coordinates.
    void PointAt(engine::Vec2 leader, const engine::Area& view) const;
};

}  // namespace ravlo
