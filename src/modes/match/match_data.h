// Draws up the facts of a match for its pages: who takes part, and which boss waits at the end.
#pragma once

#include "framework/util/match_records.h"
#include "modes/match/match_rules.h"

namespace ravlo {

GamingData InitGameData(const MatchRules& rules, int gameTime);

}  // namespace ravlo
