/*
 * Works out places for computer snakes: a fixed grid for the start, and random points near the
 * map's corners for later entries.
 */
#include "modes/match/arena_places.h"

#include <algorithm>

#include "engine/core/random.h"
#include "framework/tables/config_ctr.h"
#include "framework/util/tool.h"

namespace ravlo {

using namespace engine;

namespace {

constexpr int GridSide = 7;
constexpr int GridMiddle = GridSide / 2;
constexpr float GridSpacing = 40;
constexpr Vec3 GridCorner{-124, 0, -124};

}  // namespace

std::vector<Vec3> StartingGrid() {
    std::vector<Vec3> places;
    for (int i = 0; i < GridSide; ++i) {
        for (int j = 0; j < GridSide; ++j) {
            // The middle cell, i = j = 3, would lie at (-4, 0, -4), almost on the origin where the
            // player starts by default. Skipping it leaves 48 places.
            if (i != GridMiddle || j != GridMiddle) places.push_back(GridCorner + GridSpacing * Vec3(i, 0, j));
        }
    }
    return places;
}

Vec3 PointAwayFrom(Vec3 player) {
    std::vector<Vec3> corners(ConfigCtr::MapBound.begin(), ConfigCtr::MapBound.end());
    corners.erase(std::ranges::min_element(corners, {}, [&](Vec3 corner) { return Tool::Distance(corner, player); }));
    const Vec3 corner = corners[Random::IndexIn(corners)];
    // The corner's direction is taken from the origin, so subtracting it moves the point inwards.
    // A corner at (30, 0, 40) with a length of 10 gives (24, 0, 32).
    return corner - Normalized(corner) * Random::Range(ConfigCtr::AIReviveMinLength, ConfigCtr::AIReviveMaxLength);
}

}  // namespace ravlo
