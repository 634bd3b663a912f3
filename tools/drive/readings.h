// The values that a script can print or compare.
#pragma once

#include <functional>
#include <string>

#include "drive/game.h"
#include "drive/words.h"

namespace ravlo::drive {

struct Value {
    // Says why, when nothing was found.
    std::string text;
    bool found = true;
};

using Reading = std::function<Value(Game&)>;

// PATH: what it says.
Reading ParseText(Words& words);
// KEY: the preference, or "none".
Reading ParseSaved(Words& words);
// PATH: how many active children it has.
Reading ParseCount(Words& words);
// PATH: "X Y", in pixels from the top left corner, as a window system counts them.
Reading ParseCenter(Words& words);
// Where the player's snake is facing, in whole degrees from -180 to 180: 0 is up the screen and 90 to the right.
Reading ParseHeading(Words& words);
// The id of the skin that the player's snake wears in a match.
Reading ParseSkin(Words& words);
// NAME: one of the statistics.
Reading ParseStat(Words& words);
// All of them, as "name=value ...".
Reading ParseStats(Words& words);
// The scenes, pages and widgets that the monkey has met, one a line.
Reading ParseMet(Words& words);
// An optional PATH: the objects from there down, one a line.
Reading ParseTree(Words& words);

}  // namespace ravlo::drive
