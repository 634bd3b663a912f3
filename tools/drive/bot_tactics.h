// Which way the bot wants the player's snake to go, as a direction on the ground.
#pragma once

#include "engine/core/math.h"

namespace ravlo {
class Match;
}

namespace ravlo::drive {

// From what is on the screen: towards the best meal for its distance, away from stronger heads, around what is solid.
engine::Vec3 HeadingToThrive(const Match& match);

// Into the path of the nearest stronger head, wherever it is.
engine::Vec3 HeadingToPerish(const Match& match);

}  // namespace ravlo::drive
