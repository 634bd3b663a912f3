#include "ui/match/leader_marker.h"

#include <cmath>

#include "engine/ui/rect.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr float Inset = 150;
// Of the sum of two opposite corners; on a centred page that sum is 0.
constexpr float ReferenceShare = 0.2f;

}  // namespace

void LeaderMarker::PointAt(Vec2 leader, const Area& view) const {
    const Vec2 edge = glm::clamp(leader, view.min, view.max);
    const Vec2 outward = Normalized(edge - ReferenceShare * (view.min + view.max));
    Self().Child("gm_NoOneArr").SetLocalAngles({0, 0, glm::degrees(std::atan2(outward.y, outward.x))});
    Self().Require<Rect>().SetAnchoredPosition(edge - Inset * outward);
    Self().SetActive(edge != leader);
}

}  // namespace ravlo
