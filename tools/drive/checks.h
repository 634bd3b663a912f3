// The CHECK of `expect` and `until`.
#pragma once

#include <functional>
#include <string>

#include "drive/game.h"
#include "drive/words.h"

namespace ravlo::drive {

struct Verdict {
    bool holds = false;
    // What was seen, for the message of a check that fails.
    std::string finding;
};

using Check = std::function<Verdict(Game&)>;

Check ParseCheck(Words& words);

// Runs frames until `check` holds, and throws its finding if it has not within `seconds`.
void Await(Game& game, const Check& check, double seconds);

}  // namespace ravlo::drive
