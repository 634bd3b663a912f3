// The proof that a screen can be left: real taps on what a player would take for the way out.
#pragma once

#include "drive/game.h"

namespace ravlo::drive {

// Ends in an uncovered menu with time running, or throws and says where it is stuck.
void GoHome(Game& game);

}  // namespace ravlo::drive
