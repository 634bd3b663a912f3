// Where computer snakes enter an open arena.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace ravlo {

// A square grid around the player, whose cell is left empty.
std::vector<engine::Vec3> StartingGrid();

// A random point on the way to the centre from any corner but the one nearest to the player.
engine::Vec3 PointAwayFrom(engine::Vec3 player);

}  // namespace ravlo
