// A player with no plan: random taps, drags, keys and typing, to shake out what no scenario thought of.
#pragma once

#include "drive/game.h"

namespace ravlo::drive {

// Leaves no key or pointer held.
void RunMonkey(Game& game, double seconds);

}  // namespace ravlo::drive
