// A player with no plan: random taps, drags, keys and typing, to shake out what no scenario thought of.
#pragma once

#include <map>
#include <string>

#include "engine/core/random.h"

namespace ravlo::drive {

class Game;

// What the monkey keeps from one `monkey` command to the next.
struct MonkeyMemory {
    // Apart from the game's own stream, so that random input is all that a monkey changes.
    engine::RandomStream random;
    // How often it has met each scene and page, and aimed at each "page/widget".
    std::map<std::string, int> met;
};

// Leaves no key or pointer held.
void RunMonkey(Game& game, double seconds);

}  // namespace ravlo::drive
